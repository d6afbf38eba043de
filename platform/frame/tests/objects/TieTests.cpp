/*
 * Drives the plain tie functions without a tie class, passing local variables where a tie would
 * pass its own fields. Tie_Construct takes a reference on the implementation and Tie_Destruct
 * gives it back. Tie_AddRef and Tie_Release work on a count the caller owns, and the release tells
 * the caller through a flag when to delete. Tie_Query chooses by the id asked for whether the tie
 * or its implementation answers.
 */
#include "TestObjects.h"
#include "ZRKTie.h"

namespace zrktest {
namespace {

inline constexpr IID IID_ZRKITestTied = {
    0x52C4D8E1, 0x0B7A, 0x4C39, {0x86, 0x1F, 0xA4, 0x2E, 0x90, 0x3B, 0x5D, 0x17}};
// An id that neither the tie nor the dog answers to, for the failing queries.
inline constexpr IID IID_ZRKITestLoose = {
    0x52C4D8E1, 0x0B7A, 0x4C39, {0x86, 0x1F, 0xA4, 0x2E, 0x90, 0x3B, 0x5D, 0x18}};

using TieTest = ObjectModelTest;

TEST_F(TieTest, ConstructHoldsTheImplementationUntilDestruct) {
  ZRKBaseUnknown* implementation = new Dog;
  ZRKBaseUnknown* second = new Animal;
  ZRKBaseUnknown* field = nullptr;
  ZRKBaseUnknown* link = nullptr;
  int cache = 0;
  // The implementation gains a reference, 1 to 2, while second is merely stored in link and stays
  // at 1. The cache pointer passed in comes back as the result.
  void* answered = Tie_Construct(nullptr, nullptr, &field, 0, implementation, Dog::MetaObject()->GetClassId(),
                                 ZRKTypeOfClassTie, &cache, nullptr, second, &link);
  EXPECT_EQ(answered, &cache);
  EXPECT_EQ(field, implementation);
  EXPECT_EQ(link, second);
  EXPECT_EQ(implementation->GetReferenceCount(), 2u);
  EXPECT_EQ(second->GetReferenceCount(), 1u);

  Tie_Destruct(nullptr, &field, ZRKTypeOfClassTie, 0);
  EXPECT_EQ(field, nullptr);
  EXPECT_EQ(implementation->GetReferenceCount(), 1u);
  // The field is already null, so a repeated call drops no further reference. A null field address
  // is accepted too.
  Tie_Destruct(nullptr, &field, ZRKTypeOfClassTie, 0);
  Tie_Destruct(nullptr, nullptr, ZRKTypeOfClassTie, 0);
  EXPECT_EQ(implementation->GetReferenceCount(), 1u);

  implementation->Release();
  second->Release();
  EXPECT_EQ(counts.destroyed, 2);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(TieTest, ReleaseSaysWhenToDeleteAndReportsAnOverRelease) {
  int count = 1;
  EXPECT_EQ(Tie_AddRef(nullptr, ZRKTypeOfClassTie, &count), 2u);
  // Starts at 7, neither 0 nor 1, so the checks prove that the flag is written in both outcomes.
  int destroy = 7;
  EXPECT_EQ(Tie_Release(&destroy, nullptr, nullptr, ZRKTypeOfClassTie, &count), 1u);
  EXPECT_EQ(destroy, 0);
  EXPECT_EQ(Tie_Release(&destroy, nullptr, nullptr, ZRKTypeOfClassTie, &count), 0u);
  EXPECT_EQ(destroy, 1);
  EXPECT_EQ(LogCount(ZRKLogKind::Abend), 0);

  // With the count already at 0 the flag is cleared, which keeps a caller from deleting twice, and
  // the count does not go negative.
  EXPECT_EQ(Tie_Release(&destroy, nullptr, nullptr, ZRKTypeOfClassTie, &count), 0u);
  EXPECT_EQ(destroy, 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(LogCount(ZRKLogKind::Abend), 1);

  EXPECT_EQ(Tie_AddRef(nullptr, ZRKTypeOfClassTie, nullptr), 0u);
  EXPECT_EQ(Tie_Release(&destroy, nullptr, nullptr, ZRKTypeOfClassTie, nullptr), 0u);
}

TEST_F(TieTest, QueryAnswersTheTieForItsInterfaceAndDelegatesTheRest) {
  ZRKMetaClass tiedMeta(&IID_ZRKITestTied, "ZRKITestTied", ZRKBaseUnknown::MetaObject(), nullptr,
                        ZRKTypeOfClassInterface);
  // Any object stands in for the tie: what matters is that it is the one handed back.
  ZRKBaseUnknown* tie = new Animal;
  ZRKBaseUnknown* implementation = new Dog;
  void* out = nullptr;

  for (const IID& own : {IID_IUnknown, IID_ZRKITestTied}) {
    ASSERT_EQ(Tie_Query(tie, implementation, nullptr, &tiedMeta, 0, own, &out), S_OK);
    EXPECT_EQ(out, static_cast<IUnknown*>(tie));
  }
  // One reference from new and one from either query in the loop.
  EXPECT_EQ(tie->GetReferenceCount(), 3u);

  ASSERT_EQ(Tie_Query(tie, implementation, nullptr, &tiedMeta, 0, CLSID_ZRKBaseUnknown, &out), S_OK);
  EXPECT_EQ(out, implementation);
  EXPECT_EQ(implementation->GetReferenceCount(), 2u);

  // Set to a real pointer first, so the null below shows that a failed query clears it.
  out = tie;
  EXPECT_EQ(Tie_Query(tie, implementation, nullptr, &tiedMeta, 0, IID_ZRKITestLoose, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(Tie_Query(tie, nullptr, nullptr, &tiedMeta, 0, IID_ZRKITestLoose, &out), E_NOINTERFACE);
  EXPECT_EQ(Tie_Query(tie, implementation, nullptr, &tiedMeta, 0, IID_IUnknown, nullptr), E_INVALIDARG);

  // Pays back what was counted above; the failed queries added nothing.
  for (int i = 0; i < 3; ++i) tie->Release();
  for (int i = 0; i < 2; ++i) implementation->Release();
  EXPECT_EQ(counts.destroyed, 2);
  EXPECT_EQ(LiveSinceStart(), 0);
}

}  // namespace
}  // namespace zrktest
