/*
 * Checks the process-wide dictionary that maps names and interface IDs to factories and meta
 * classes. Small factories and a recording tie factory are registered under test names, then
 * looked up directly or through object creation and QueryInterface. The tests share that one
 * dictionary and tieRequest, so they use separate names or compare with the state before. Errors
 * are checked through the log counts of the fixture.
 */
#include "TestObjects.h"
#include "ZRKDictionary.h"

#include <vector>

namespace zrktest {
namespace {

// The two IDs differ only in their last byte, so a lookup that compared less than the whole ID
// would confuse them.
inline constexpr IID IID_ZRKITestTrick = {
    0x1A6B2C3D, 0x4E5F, 0x4A1B, {0x9C, 0x2D, 0x3E, 0x4F, 0x50, 0x61, 0x72, 0x83}};
inline constexpr IID IID_ZRKITestOther = {
    0x1A6B2C3D, 0x4E5F, 0x4A1B, {0x9C, 0x2D, 0x3E, 0x4F, 0x50, 0x61, 0x72, 0x84}};

// Returns copies in the dictionary's own order. Tests below rely on it when they take the first,
// second or last entry of a name.
std::vector<ZRKDictionaryEntry> EntriesNamed(const char* name) {
  std::vector<ZRKDictionaryEntry> found;
  for (const ZRKDictionaryEntry& entry : ZRKDictionary::Entries())
    if (entry.name == name) found.push_back(entry);
  return found;
}

// These two are only told apart by address and never called, so what they return does not matter.
ZRKCommand* FirstCommandFactory() { return nullptr; }
ZRKCommand* SecondCommandFactory() { return nullptr; }
// Gives null when the allocation fails, which ZRKCreateObjectFromName then passes on to its
// caller.
ZRKBaseUnknown* CreateDog() { return new Dog; }

struct TieRequest {
  ZRKBaseUnknown* implementation = nullptr;
  ZRKBaseUnknown* second = nullptr;
  int calls = 0;
};
// Nothing here resets the call count between tests. Another test that reaches the tie factory
// would have to compare with the count before its own call.
TieRequest tieRequest;

// Records how it was asked and, like a tie factory whose allocation failed, gives nothing.
IUnknown* RecordingTieFactory(ZRKBaseUnknown* implementation, ZRKBaseUnknown* second) {
  // The new record is built from the old count before it is assigned, so the count goes on while
  // the two pointers are replaced.
  tieRequest = {implementation, second, tieRequest.calls + 1};
  return nullptr;
}

ZRKMetaClass* TrickMeta() {
  // Built on the first call and kept, so each caller gets the same address. The tests compare meta
  // classes by pointer and depend on that.
  static ZRKMetaClass* meta = new ZRKMetaClass(
      &IID_ZRKITestTrick, "ZRKITestTrick", ZRKBaseUnknown::MetaObject(), nullptr, ZRKTypeOfClassInterface);
  return meta;
}

using DictionaryTest = ObjectModelTest;

TEST_F(DictionaryTest, ACommandNameIsBoundOnceAndTheFirstBindingStays) {
  ZRKFillDictionary first("ZRKTestBoundCommand", FirstCommandFactory);
  // The name is taken, so this binding is refused: the first factory stays, there is still one
  // entry, and one error naming the command is logged.
  ZRKFillDictionary second("ZRKTestBoundCommand", SecondCommandFactory);
  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKTestBoundCommand"), &FirstCommandFactory);
  ASSERT_EQ(EntriesNamed("ZRKTestBoundCommand").size(), 1u);
  EXPECT_EQ(EntriesNamed("ZRKTestBoundCommand")[0].kind, ZRKDictionaryEntryKind::Command);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_NE(LastLogMessage().find("ZRKTestBoundCommand"), std::string::npos);

  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKTestUnboundCommand"), nullptr);
  EXPECT_EQ(ZRKDictionary::FindCommandFactory(nullptr), nullptr);
}

TEST_F(DictionaryTest, NullArgumentsAreRefusedWithOneLineEach) {
  // Earlier registrations may already be in the dictionary, so the test compares with the size at
  // this point and not with a fixed number.
  const std::size_t entries = ZRKDictionary::Entries().size();
  ZRKFillDictionary noName(nullptr, FirstCommandFactory);
  ZRKFillDictionary noFactory("ZRKTestNoFactory", nullptr);
  ZRKFillDictionary noTieClass(nullptr, TrickMeta(), RecordingTieFactory, nullptr, 1);
  ZRKFillDictionary noTieFactory(Dog::MetaObject(), TrickMeta(), nullptr, nullptr, 1);
  ZRKFillDictionary noInterfaceMeta(IID_ZRKITestTrick, CLSID_ZRKMetaClass, nullptr, nullptr);
  EXPECT_EQ(RegisterFunctionCreation(nullptr, CreateDog), 0);
  EXPECT_EQ(RegisterFunctionCreation("ZRKTestNoFunction", nullptr), 0);
  EXPECT_EQ(AddDictionary(IID_ZRKITestTrick, CLSID_ZRKMetaClass, nullptr, "MetaObject", nullptr, nullptr,
                          nullptr, nullptr, 1, 0, 2, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(ZRKDictionary::Entries().size(), entries);
  // Five refused objects, two refused creation functions and one refused declaration make eight
  // lines, one for each call.
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 8);
}

TEST_F(DictionaryTest, CreatesObjectsByRegisteredName) {
  EXPECT_EQ(RegisterFunctionCreation("ZRKTestCreatedDog", CreateDog), 1);
  // A taken name is refused even when the function is the same one, so 0 means "not entered now",
  // not "unknown".
  EXPECT_EQ(RegisterFunctionCreation("ZRKTestCreatedDog", CreateDog), 0);
  EXPECT_EQ(ZRKDictionary::FindCreationFunction("ZRKTestCreatedDog"), &CreateDog);

  ZRKBaseUnknown* dog = ZRKCreateObjectFromName("ZRKTestCreatedDog");
  ASSERT_NE(dog, nullptr);
  EXPECT_STREQ(dog->IsA(), "ZRKTestDog");
  EXPECT_EQ(dog->GetReferenceCount(), 1u);
  dog->Release();

  // The name is found and its function called, but the allocation fails. The caller sees the same
  // null as for an unregistered name.
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(ZRKCreateObjectFromName("ZRKTestCreatedDog"), nullptr);
  EXPECT_EQ(ZRKCreateObjectFromName("ZRKTestNeverRegistered"), nullptr);
  EXPECT_EQ(ZRKCreateObjectFromName(nullptr), nullptr);
  // Only the first dog was ever constructed: the failed allocation never reached a constructor.
  EXPECT_EQ(counts.constructed, 1);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(DictionaryTest, TieLookupFollowsDeclaredAncestorsAndQueryInterfaceCallsTheFactory) {
  ZRKFillDictionary tie(Animal::MetaObject(), TrickMeta(), RecordingTieFactory, "ZRKTestExtension", 1);
  // Tie entries carry the name of the implementing class. Other ties may exist for it, so the last
  // entry is taken, which is the one just made.
  const ZRKDictionaryEntry entry = EntriesNamed("ZRKTestAnimal").back();
  EXPECT_EQ(entry.kind, ZRKDictionaryEntryKind::Tie);
  EXPECT_EQ(entry.key, IID_ZRKITestTrick);
  EXPECT_EQ(entry.classMeta, Animal::MetaObject());
  EXPECT_EQ(entry.interfaceMeta, TrickMeta());
  EXPECT_EQ(entry.extension, "ZRKTestExtension");
  EXPECT_EQ(entry.options[0], 1);

  // The tie was declared for Animal and is found for Puppy through its ancestors. The search only
  // goes upward, so ZRKBaseUnknown, which stands above Animal, does not get it.
  EXPECT_EQ(ZRKDictionary::FindTieFactory(Puppy::MetaObject(), IID_ZRKITestTrick), &RecordingTieFactory);
  EXPECT_EQ(ZRKDictionary::FindTieFactory(Puppy::MetaObject(), IID_ZRKITestOther), nullptr);
  EXPECT_EQ(ZRKDictionary::FindTieFactory(ZRKBaseUnknown::MetaObject(), IID_ZRKITestTrick), nullptr);
  EXPECT_EQ(ZRKDictionary::FindTieFactory(nullptr, IID_ZRKITestTrick), nullptr);

  ZRKBaseUnknown* puppy = new Puppy;
  // The pointer starts out non-null so that the check for null below proves that a failed query
  // clears it.
  void* out = puppy;
  // The factory is found and called but returns null, which QueryInterface reports as out of
  // memory and not as a missing interface.
  EXPECT_EQ(puppy->QueryInterface(IID_ZRKITestTrick, &out), E_OUTOFMEMORY);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(tieRequest.calls, 1);
  EXPECT_EQ(tieRequest.implementation, puppy);
  EXPECT_EQ(tieRequest.second, puppy);
  // The failed query must not leave a reference behind, or the Release below would not destroy the
  // puppy.
  EXPECT_EQ(puppy->GetReferenceCount(), 1u);
  puppy->Release();
}

TEST_F(DictionaryTest, InterfaceDeclarationsKeepEveryArgumentAndAnswerTheMetaClass) {
  EXPECT_EQ(AddDictionary(IID_ZRKITestTrick, CLSID_ZRKMetaClass, "ZRKITestTrick", "MetaObject", nullptr,
                          TrickMeta(), nullptr, nullptr, 1, 0, 2, nullptr),
            S_OK);
  // This form gets no name, so the entry takes the one in the meta class. That is why both
  // declarations appear under "ZRKITestTrick", in the order they were made.
  ZRKFillDictionary declared(IID_ZRKITestTrick, CLSID_ZRKMetaClass, TrickMeta(), nullptr);

  const std::vector<ZRKDictionaryEntry> entries = EntriesNamed("ZRKITestTrick");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kind, ZRKDictionaryEntryKind::Declaration);
  EXPECT_EQ(entries[0].key, IID_ZRKITestTrick);
  EXPECT_EQ(entries[0].kindId, CLSID_ZRKMetaClass);
  EXPECT_EQ(entries[0].role, "MetaObject");
  EXPECT_EQ(entries[0].extension, "");
  EXPECT_EQ(entries[0].object, TrickMeta());
  // The three options are the numbers 1, 0 and 2 from the AddDictionary call, kept in that order.
  EXPECT_EQ(entries[0].options[0], 1);
  EXPECT_EQ(entries[0].options[1], 0);
  EXPECT_EQ(entries[0].options[2], 2);
  EXPECT_EQ(entries[1].kind, ZRKDictionaryEntryKind::InterfaceMeta);
  EXPECT_EQ(entries[1].key, IID_ZRKITestTrick);
  EXPECT_EQ(entries[1].kindId, CLSID_ZRKMetaClass);
  EXPECT_EQ(entries[1].interfaceMeta, TrickMeta());

  EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(IID_ZRKITestTrick), TrickMeta());
  EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(IID_ZRKITestOther), nullptr);
}

TEST_F(DictionaryTest, WithdrawingAModuleRemovesOnlyWhatItsLoadingEntered) {
  // Whatever is entered from here until the name is set back to null is marked as belonging to
  // this module. The reset must come before the unowned command, or that would be withdrawn too.
  ZRKDictionary::SetLoadingModule("ZRKTestLoading");
  ZRKFillDictionary owned("ZRKTestOwnedCommand", FirstCommandFactory);
  RegisterFunctionCreation("ZRKTestOwnedCreation", CreateDog);
  ZRKDictionary::SetLoadingModule(nullptr);
  ZRKFillDictionary unowned("ZRKTestUnownedCommand", SecondCommandFactory);

  EXPECT_EQ(EntriesNamed("ZRKTestOwnedCommand").at(0).module, "ZRKTestLoading");
  EXPECT_EQ(EntriesNamed("ZRKTestUnownedCommand").at(0).module, "");

  ZRKDictionary::WithdrawModule("ZRKTestLoading");
  EXPECT_TRUE(EntriesNamed("ZRKTestOwnedCommand").empty());
  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKTestOwnedCommand"), nullptr);
  // Withdrawal covers creation functions as well as commands, so the object can no longer be made
  // by name.
  EXPECT_EQ(ZRKCreateObjectFromName("ZRKTestOwnedCreation"), nullptr);
  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKTestUnownedCommand"), &SecondCommandFactory);

  // Entries made outside any loading have an empty module name. An empty or null name must
  // therefore withdraw nothing, or it would match all of them.
  ZRKDictionary::WithdrawModule("");
  ZRKDictionary::WithdrawModule(nullptr);
  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKTestUnownedCommand"), &SecondCommandFactory);
}

}  // namespace
}  // namespace zrktest
