/*
 * Follows the reference count of one object at a time through raw calls and through the handle
 * types ZRKBaseUnknown_var, ZRKInterfaceHandle and ZRKOmxSmartReference. Handles live in inner
 * blocks, so the count can be checked again once they are gone, and the shared counts and
 * LiveSinceStart then show that the object was deleted exactly once. The last tests cover a
 * failing allocator and a Release from inside a destructor.
 */
#include "RowName.h"
#include "TestObjects.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKOmxSmartReference.h"

#include <utility>

namespace zrktest {
namespace {

// An id that the chain of test classes does not answer, used to provoke E_NOINTERFACE.
inline constexpr IID IID_ZRKITestUnanswered = {
    0x7D21E0B4, 0x93A6, 0x4F0C, {0xB1, 0x55, 0x0E, 0x6A, 0x3D, 0x88, 0x21, 0xC9}};

// ClassId tells a typed handle which interface to ask for. The protected destructor keeps callers
// from deleting through the interface.
struct ZRKITestUnanswered : IUnknown {
  static constexpr IID ClassId() { return IID_ZRKITestUnanswered; }

 protected:
  ~ZRKITestUnanswered() = default;
};

using ReferenceTest = ObjectModelTest;

TEST_F(ReferenceTest, HandlesBalanceReferencesAndTheLastReleaseDeletes) {
  ZRKBaseUnknown* dog = new Dog;
  ASSERT_NE(dog, nullptr);
  {
    ZRKBaseUnknown_var first(dog);
    ZRKBaseUnknown_var copy(first);
    EXPECT_EQ(dog->GetReferenceCount(), 3u);
    // A move passes the reference on: the count stays at 3 and the source is left null.
    ZRKBaseUnknown_var moved(std::move(copy));
    EXPECT_EQ(copy.Get(), nullptr);  // NOLINT(bugprone-use-after-move): what a move leaves
    EXPECT_EQ(dog->GetReferenceCount(), 3u);
    ZRKBaseUnknown_var& alias = first;
    // Assigning a handle to itself, by copy or by move, must neither lose the pointer nor change
    // the count.
    first = alias;
    moved = std::move(static_cast<ZRKBaseUnknown_var&>(moved));
    EXPECT_EQ(dog->GetReferenceCount(), 3u);
    ZRKBaseUnknown_var other;
    other = moved;
    EXPECT_EQ(dog->GetReferenceCount(), 4u);
    // Assigning an empty handle drops the reference held before, so 4 goes back to 3.
    other = ZRKBaseUnknown_var();
    EXPECT_EQ(dog->GetReferenceCount(), 3u);
  }
  EXPECT_EQ(dog->GetReferenceCount(), 1u);
  EXPECT_EQ(counts.destroyed, 0);
  EXPECT_EQ(dog->Release(), 0u);
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(ReferenceTest, QueryInterfaceAnswersTheObjectItselfAndRefusesTheRest) {
  ZRKBaseUnknown* animal = new Animal;
  void* out = nullptr;
  ASSERT_EQ(animal->QueryInterface(IID_IUnknown, &out), S_OK);
  EXPECT_EQ(out, static_cast<IUnknown*>(animal));
  ASSERT_EQ(animal->QueryInterface(CLSID_ZRKBaseUnknown, &out), S_OK);
  EXPECT_EQ(out, animal);
  // The creation and the two granted queries make 3, which is why three releases follow at the
  // end.
  EXPECT_EQ(animal->GetReferenceCount(), 3u);

  // Preset to a non-null value, so that the null afterwards shows the refused query cleared it.
  out = animal;
  EXPECT_EQ(animal->QueryInterface(IID_ZRKITestUnanswered, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(animal->QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);
  EXPECT_EQ(animal->GetReferenceCount(), 3u);

  animal->Release();
  animal->Release();
  animal->Release();
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(ReferenceTest, CastToFillsATypedHandleOrLeavesItNull) {
  ZRKBaseUnknown* puppy = new Puppy;
  {
    ZRKInterfaceHandle<ZRKBaseUnknown> answered(puppy);
    EXPECT_EQ(answered.Get(), puppy);
    ZRKInterfaceHandle<ZRKITestUnanswered> unanswered(puppy);
    EXPECT_TRUE(unanswered == nullptr);
    ZRKInterfaceHandle<ZRKBaseUnknown> fromVar{ZRKBaseUnknown_var(puppy)};
    // The creation, answered and fromVar make 3. The temporary var has already given its reference
    // back, and unanswered never got one.
    EXPECT_EQ(puppy->GetReferenceCount(), 3u);
    ZRKInterfaceHandle<ZRKBaseUnknown> fromNull(static_cast<IUnknown*>(nullptr));
    EXPECT_TRUE(!fromNull);
  }
  EXPECT_EQ(puppy->GetReferenceCount(), 1u);

  void* out = puppy;
  // With no source object the call fails, but it still clears the result.
  EXPECT_TRUE(FAILED(CastTo(nullptr, IID_IUnknown, &out)));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(CastTo(puppy, IID_IUnknown, nullptr), E_INVALIDARG);
  EXPECT_EQ(CastTo(puppy, IID_ZRKITestUnanswered, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);

  puppy->Release();
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(ReferenceTest, SmartReferenceReleasesWhatItHolds) {
  ZRKBaseUnknown* shared = new Animal;
  {
    ZRKOmxSmartReference reference(shared, ZRKOmxShare);
    EXPECT_EQ(reference.Get(), shared);
    EXPECT_EQ(shared->GetReferenceCount(), 2u);
  }
  EXPECT_EQ(shared->GetReferenceCount(), 1u);
  {
    // Adopting takes over the creation reference without adding one, so the object dies with this
    // block and shared must not be used after it.
    ZRKOmxSmartReference adopted(shared, ZRKOmxAdopt);
    EXPECT_EQ(shared->GetReferenceCount(), 1u);
  }
  EXPECT_EQ(counts.destroyed, 1);
  ZRKOmxSmartReference empty(nullptr, ZRKOmxShare);
  EXPECT_TRUE(!empty);
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(ReferenceTest, FailedAllocationGivesNullRunsNoConstructorAndLeaksNothing) {
  const long allocationsBefore = ZRKObjectAllocator::TotalAllocations();
  // Lets 1 allocation pass and then fails 3: first is made, second, third and meta are null, and
  // fourth succeeds again. Meta-classes draw on the same countdown as objects.
  ZRKObjectAllocator::FailNextAllocations(3, 1);
  ZRKBaseUnknown* first = new Dog;
  ZRKBaseUnknown* second = new Dog;
  ZRKBaseUnknown* third = new Dog;
  ZRKMetaClass* meta =
      fct_RetrieveMetaObject("ZRKTestNeverMade", ZRKTypeOfClassImplementation, nullptr, "", "");
  ZRKBaseUnknown* fourth = new Dog;

  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(meta, nullptr);
  EXPECT_NE(fourth, nullptr);
  EXPECT_EQ(counts.constructed, 2);
  // Only allocations that succeed are counted, so five attempts add 2.
  EXPECT_EQ(ZRKObjectAllocator::TotalAllocations() - allocationsBefore, 2);
  EXPECT_EQ(LiveSinceStart(), 2);

  first->Release();
  fourth->Release();
  EXPECT_EQ(counts.destroyed, 2);
  EXPECT_EQ(LiveSinceStart(), 0);
}

// A destructor that takes and drops a reference must not delete twice; one that drops a
// reference it never took is reported, and still the object is deleted once.
class SelfReleasing : public ZRKBaseUnknown {
 public:
  enum class Mode { TakeAndDrop, DropOnly };
  explicit SelfReleasing(Mode mode) : mode_(mode) {}

 private:
  // Runs while the outer Release is already deleting the object, so the Release in here must not
  // start a second deletion. The body counts itself, and a second run would show as 2.
  ~SelfReleasing() override {
    if (mode_ == Mode::TakeAndDrop) AddRef();
    Release();
    ++counts.destroyed;
  }
  Mode mode_;
};

struct SelfReleaseRow {
  const char* name;
  SelfReleasing::Mode mode;
  // How many abend entries the log must hold afterwards: 0 for a balanced pair, 1 for a drop
  // without a matching AddRef.
  int abends;
};

class SelfReleaseTest : public ReferenceTest, public ::testing::WithParamInterface<SelfReleaseRow> {};

TEST_P(SelfReleaseTest, ReleaseInsideTheDestructorDeletesOnceAndReportsAnOverRelease) {
  counts = {};
  (new SelfReleasing(GetParam().mode))->Release();
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_EQ(LogCount(ZRKLogKind::Abend), GetParam().abends);
  if (GetParam().abends > 0) {
    EXPECT_NE(LastLogMessage().find("released more often than referenced"), std::string::npos);
  }
  EXPECT_EQ(LiveSinceStart(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SelfReleaseTest,
                         ::testing::Values(SelfReleaseRow{"TakesAndDropsAReference",
                                                          SelfReleasing::Mode::TakeAndDrop, 0},
                                           SelfReleaseRow{"OnlyDrops", SelfReleasing::Mode::DropOnly, 1}),
                         RowName());

}  // namespace
}  // namespace zrktest
