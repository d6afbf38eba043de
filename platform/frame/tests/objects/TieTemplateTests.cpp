/*
 * Exercises ties built from the ZRKTie template, and the meta-classes kept for interfaces and
 * ties. Two static entries register a barking interface and its tie for Dog, so the first test can
 * ask a plain Dog for the interface through QueryInterface and receive a tie. The later tests call
 * the retrieval functions and ZRKFillDictionary directly, checking the returned pointers together
 * with the error lines logged. The static registrations outlast a single test, and lookups go by
 * id, so the ids declared here have to differ.
 */
#include "TestObjects.h"
#include "ZRKDictionary.h"
#include "ZRKTie.h"

#include <string>

namespace zrktest {
namespace {

// Dogs bark through a tie; their declared descendants inherit it.
class ZRKITestBarker : public IUnknown {
 public:
  // The ids in this file differ in the last byte alone: 0x4A here, 0x4B for the speaker and 0x4C
  // for the fetcher. A further interface needs a value of its own.
  static constexpr IID ClassId() {
    return {0x6E1B03A4, 0x77C2, 0x4B0D, {0x9A, 0x5E, 0x13, 0xC8, 0x2F, 0x61, 0xD0, 0x4A}};
  }
  static constexpr const char* ClassName() { return "ZRKITestBarker"; }
  virtual int Barks() = 0;

 protected:
  // Protected and not virtual: a holder of the interface cannot delete through it and has to let
  // go with Release.
  ~ZRKITestBarker() = default;
};

// Shared by the ties of this file. The test compares a result with this counter instead of a fixed
// number, so earlier barks do not upset it.
int barks = 0;

class BarkerTie final : public ZRKTie<BarkerTie, ZRKITestBarker, Dog> {
 public:
  // Answers the new total, counting up from 1, or -1 when the implementation's meta-class is not
  // exactly Dog's.
  int Barks() override {
    // The implementation is the dog the tie was made for.
    return Object().GetMetaObject() == Dog::MetaObject() ? ++barks : -1;
  }
};

// Constructing these two objects does the registering, in the order they are defined: the
// interface, then its tie. The text given here is what GetFWname returns in the meta-class test.
const ZRKInterfaceEntry<ZRKITestBarker> barkerInterface("ZRKFrameTests");
const ZRKTieEntry<BarkerTie> barkerTie;

using TieTemplateTest = ObjectModelTest;

// Two separate counts are followed. The dog goes from 1 to 2 when the tie is made, and back to 1
// when the tie dies; the tie starts at 1, the reference handed to the caller.
TEST_F(TieTemplateTest, ATieStartsWithOneReferenceHoldsOneOnItsImplementationAndDiesWithItsLastRelease) {
  Dog* dog = new Dog;
  void* out = nullptr;
  ASSERT_EQ(dog->QueryInterface(ZRKITestBarker::ClassId(), &out), S_OK);
  auto* barker = static_cast<ZRKITestBarker*>(out);
  EXPECT_EQ(dog->GetReferenceCount(), 2u);
  // EXPECT_EQ takes its arguments by reference and compares after the call, so barks is read
  // already incremented. An answer of -1 would fail.
  EXPECT_EQ(barker->Barks(), barks);

  // Its own interface and IUnknown give the tie itself, anything else the implementation.
  for (const IID& own : {ZRKITestBarker::ClassId(), IID_IUnknown}) {
    void* same = nullptr;
    ASSERT_EQ(barker->QueryInterface(own, &same), S_OK);
    EXPECT_EQ(same, static_cast<IUnknown*>(barker));
    // The query raised the tie's count from 1 to 2, and this puts it back for the next id.
    EXPECT_EQ(static_cast<IUnknown*>(same)->Release(), 1u);
  }
  void* object = nullptr;
  ASSERT_EQ(barker->QueryInterface(CLSID_ZRKBaseUnknown, &object), S_OK);
  EXPECT_EQ(object, dog);
  // The dog stood at 3 here: the test's reference, the tie's and the one this query added.
  EXPECT_EQ(dog->Release(), 2u);
  EXPECT_EQ(dog->GetReferenceCount(), 2u) << "a tie's count is its own";

  EXPECT_EQ(barker->AddRef(), 2u);
  EXPECT_EQ(barker->Release(), 1u);
  // The last release deletes the tie, which drops its hold on the dog. From here on barker
  // dangles.
  EXPECT_EQ(barker->Release(), 0u);
  EXPECT_EQ(dog->GetReferenceCount(), 1u);
  dog->Release();
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_EQ(LogCount(ZRKLogKind::Abend), 0);
}

TEST_F(TieTemplateTest, AnInterfaceMetaClassIsKeptByItsIdAndCarriesIt) {
  ZRKMetaClass* meta = ZRKDictionary::FindInterfaceMeta(ZRKITestBarker::ClassId());
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta, ZRKRetrieveInterfaceMeta(ZRKITestBarker::ClassId(), "ZRKITestBarker"));
  EXPECT_EQ(meta->GetClassId(), ZRKITestBarker::ClassId());
  EXPECT_STREQ(meta->GetFWname(), "ZRKFrameTests");
  EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassInterface);
  EXPECT_EQ(meta->GetParent(), ZRKBaseUnknown::MetaObject());

  // A known id under another name gives null and one error. The refused name does not contain
  // ZRKITestBarker, so finding that text shows that the message names the one already kept.
  EXPECT_EQ(ZRKRetrieveInterfaceMeta(ZRKITestBarker::ClassId(), "ZRKITestOtherBarker"), nullptr);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_NE(LastLogMessage().find("ZRKITestBarker"), std::string::npos) << LastLogMessage();
}

// Kept by the interface's id for one implementation, so that a module loaded again finds the
// tie's meta-class it made before; no other tie takes the id.
TEST_F(TieTemplateTest, ATieMetaClassIsKeptByItsInterfacesIdForItsImplementation) {
  const IID fetcherId = {0x6E1B03A4, 0x77C2, 0x4B0D, {0x9A, 0x5E, 0x13, 0xC8, 0x2F, 0x61, 0xD0, 0x4C}};
  ZRKMetaClass* meta = ZRKRetrieveTieMeta(fetcherId, "ZRKITestFetcher", Dog::MetaObject());
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassId(), fetcherId);
  EXPECT_STREQ(meta->GetClassName(), "ZRKITestFetcher");
  // A tie's meta-class has no parent; the class it serves is recorded as its implementation
  // instead.
  EXPECT_EQ(meta->GetParent(), nullptr);
  EXPECT_EQ(meta->GetImplementation(), Dog::MetaObject());
  EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassTie);
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "ZRKITestFetcher", Dog::MetaObject()), meta);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);

  // Name and implementation must both match what the id was first given. One mismatch of each kind
  // brings the error count to 1, then 2.
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "ZRKITestOtherFetcher", Dog::MetaObject()), nullptr);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "ZRKITestFetcher", Puppy::MetaObject()), nullptr);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 2);
  EXPECT_NE(LastLogMessage().find("ZRKTestPuppy"), std::string::npos) << LastLogMessage();
  EXPECT_NE(LastLogMessage().find(ZRKGuidToString(fetcherId)), std::string::npos) << LastLogMessage();

  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, nullptr, Dog::MetaObject()), nullptr);
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "", Dog::MetaObject()), nullptr);
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "ZRKITestFetcher", nullptr), nullptr);
  // The refused attempts above left the kept meta-class as it was.
  EXPECT_EQ(ZRKRetrieveTieMeta(fetcherId, "ZRKITestFetcher", Dog::MetaObject()), meta);
}

IUnknown* NoTieFactory(ZRKBaseUnknown*, ZRKBaseUnknown*) { return nullptr; }

// A meta-class made by name carries an id derived from the name, which no QueryInterface asks
// for: binding or declaring it is a mistake the dictionary reports at once.
TEST_F(TieTemplateTest, AnInterfaceMetaClassWithoutTheInterfacesIdIsRefusedAtRegistration) {
  const IID speakerId = {0x6E1B03A4, 0x77C2, 0x4B0D, {0x9A, 0x5E, 0x13, 0xC8, 0x2F, 0x61, 0xD0, 0x4B}};
  ZRKMetaClass* byName = fct_RetrieveMetaObject("ZRKITestSpeaker", ZRKTypeOfClassInterface,
                                                ZRKBaseUnknown::MetaObject(), nullptr, nullptr);
  ASSERT_NE(byName, nullptr);
  const std::size_t entriesBefore = ZRKDictionary::Entries().size();

  // Both objects are built for what their constructors log. Neither registration takes effect,
  // which the unchanged entry count and the failed lookup confirm.
  ZRKFillDictionary tie(Puppy::MetaObject(), byName, &NoTieFactory, nullptr, 1);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_NE(LastLogMessage().find("ZRKITestSpeaker"), std::string::npos) << LastLogMessage();
  EXPECT_NE(LastLogMessage().find("ZRKRetrieveInterfaceMeta"), std::string::npos) << LastLogMessage();

  ZRKFillDictionary declared(speakerId, CLSID_ZRKMetaClass, byName, nullptr);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 2);
  EXPECT_NE(LastLogMessage().find(ZRKGuidToString(speakerId)), std::string::npos) << LastLogMessage();
  EXPECT_EQ(ZRKDictionary::Entries().size(), entriesBefore);
  EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(speakerId), nullptr);
}

}  // namespace
}  // namespace zrktest
