#include "AnnotationTest.h"
#include "RowName.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKGWMSetVisuStateMngtSingl.h"
#include "ZRKIGWMAnnotationMode.h"
#include "ZRKITPSClippingPlaneServices.h"
#include "ZRKObjectAllocator.h"

#include <gtest/gtest.h>

namespace {

using zrktest::AnnotationTest;
using zrktest::ReleaseUnknown;

// One row of the contract. The plain function pointer lets factories that take different enum
// types share a table.
struct ComponentCase {
  const char* name;
  // Must match the component the adapter asks for: the availability tests switch off this number
  // and then expect the adapter to fail.
  int number;
  HRESULT (*instantiate)(void** out);
  const IID* iid;
};

// Hides the family's own enum type so that the function fits ComponentCase::instantiate; the
// result and the output pass through unchanged.
HRESULT InstantiateClippingPlaneServices(void** out) {
  return ZRKTPSInstantiateComponentBase(ZRKTPSClippingPlaneServicesComponent, out);
}
HRESULT InstantiateAnnotationMode(void** out) {
  return ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, out);
}

// A row added here is run through all five ComponentTest cases.
const ComponentCase kComponents[] = {
    {"ClippingPlaneServices", 35, InstantiateClippingPlaneServices, &IID_ZRKITPSClippingPlaneServices},
    {"AnnotationMode", 62, InstantiateAnnotationMode, &IID_ZRKIGWMAnnotationMode},
};

class ComponentTest : public AnnotationTest, public ::testing::WithParamInterface<ComponentCase> {};

// A non-null marker that is only compared, never dereferenced. With it a test can tell an output
// left alone from one that was set to null.
void* const kUntouched = reinterpret_cast<void*>(0x5A5A);

TEST_P(ComponentTest, EachInstantiationIsANewObjectAnsweringItsInterface) {
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(GetParam().instantiate(&first), S_OK);
  ASSERT_EQ(GetParam().instantiate(&second), S_OK);
  ASSERT_NE(first, nullptr);
  // Both objects are still alive here, so different addresses do prove two objects and not one
  // address used twice.
  EXPECT_NE(first, second);

  auto* component = static_cast<IUnknown*>(first);
  void* asInterface = nullptr;
  // A successful query adds a reference, hence three releases below for two objects.
  ASSERT_EQ(component->QueryInterface(*GetParam().iid, &asInterface), S_OK);
  EXPECT_EQ(asInterface, first) << "the output is the interface itself";
  ReleaseUnknown(asInterface);

  ReleaseUnknown(first);
  ReleaseUnknown(second);
}

TEST_P(ComponentTest, UnavailableLeavesTheOutputUntouchedUntilMadeAvailableAgain) {
  ZRKAnnotationSession::SetComponentAvailable(GetParam().number, false);
  void* out = kUntouched;
  EXPECT_EQ(GetParam().instantiate(&out), E_FAIL);
  EXPECT_EQ(out, kUntouched);

  // Switching the number back on must be enough; the same factory is called again without a reset.
  ZRKAnnotationSession::SetComponentAvailable(GetParam().number, true);
  out = nullptr;
  EXPECT_EQ(GetParam().instantiate(&out), S_OK);
  EXPECT_NE(out, nullptr);
  ReleaseUnknown(out);
}

TEST_P(ComponentTest, AFailureCanComeWithTheOutputFilled) {
  ZRKAnnotationSession::SetComponentFailsFilled(GetParam().number, true);
  void* out = nullptr;
  EXPECT_EQ(GetParam().instantiate(&out), E_FAIL);
  ASSERT_NE(out, nullptr) << "filled all the same, with a reference for the caller";
  ReleaseUnknown(out);

  ZRKAnnotationSession::Reset();
  out = nullptr;
  EXPECT_EQ(GetParam().instantiate(&out), S_OK);
  ReleaseUnknown(out);
}

TEST_P(ComponentTest, FailedAllocationLeavesTheOutputUntouched) {
  // Arms a single failure, which the next instantiation uses up. The factory reports it as E_FAIL,
  // the same code as for an unavailable component.
  ZRKObjectAllocator::FailNextAllocations(1);
  void* out = kUntouched;
  EXPECT_EQ(GetParam().instantiate(&out), E_FAIL);
  EXPECT_EQ(out, kUntouched);
}

// A null output gets E_INVALIDARG, which keeps a caller's mistake apart from the E_FAIL of a
// component that cannot be made.
TEST_P(ComponentTest, NullOutputIsRefused) { EXPECT_EQ(GetParam().instantiate(nullptr), E_INVALIDARG); }

TEST_P(ComponentTest, ResetMakesItAvailableAgain) {
  ZRKAnnotationSession::SetComponentAvailable(GetParam().number, false);
  ZRKAnnotationSession::Reset();
  void* out = nullptr;
  EXPECT_EQ(GetParam().instantiate(&out), S_OK);
  ReleaseUnknown(out);
}

INSTANTIATE_TEST_SUITE_P(Components, ComponentTest, ::testing::ValuesIn(kComponents), zrktest::RowName());

using ComponentNumberTest = AnnotationTest;

// The casts build enum values that belong to the other family: 62 is the annotation mode and 35
// the clipping plane services. Both must fail without writing to the output.
TEST_F(ComponentNumberTest, EachFamilyKnowsOnlyItsOwnNumbers) {
  void* out = kUntouched;
  EXPECT_EQ(ZRKTPSInstantiateComponentBase(static_cast<ZRKTPSComponent>(62), &out), E_FAIL);
  EXPECT_EQ(ZRKGWMInstantiateComponentBase(static_cast<ZRKGWMComponent>(35), &out), E_FAIL);
  EXPECT_EQ(out, kUntouched);
}

TEST_F(ComponentNumberTest, MakingOneUnavailableLeavesTheOtherAvailable) {
  ZRKAnnotationSession::SetComponentAvailable(35, false);
  void* mode = nullptr;
  EXPECT_EQ(InstantiateAnnotationMode(&mode), S_OK);
  ReleaseUnknown(mode);
}

struct ModeCase {
  bool navAddin;
  bool review;
};

class AnnotationModeTest : public AnnotationTest, public ::testing::WithParamInterface<ModeCase> {};

// The component is created before the modes are set, so it passes only if it looks the modes up at
// query time and keeps no copy from its creation.
TEST_P(AnnotationModeTest, OneComponentFollowsTheModesAsTheyChange) {
  void* out = nullptr;
  ASSERT_EQ(InstantiateAnnotationMode(&out), S_OK);
  auto* mode = static_cast<ZRKIGWMAnnotationMode*>(out);
  EXPECT_EQ(mode->IsNavAddinMode(), 0);
  EXPECT_EQ(mode->IsReviewMode(), 0);

  ZRKAnnotationSession::SetNavAddinMode(GetParam().navAddin);
  ZRKAnnotationSession::SetReviewMode(GetParam().review);
  EXPECT_EQ(mode->IsNavAddinMode() != 0, GetParam().navAddin);
  EXPECT_EQ(mode->IsReviewMode() != 0, GetParam().review);
  EXPECT_EQ(ZRKAnnotationSession::IsNavAddinMode(), GetParam().navAddin);
  EXPECT_EQ(ZRKAnnotationSession::IsReviewMode(), GetParam().review);
  // Two queries before the change and two after it make four entries. The session's own getters,
  // called just above, leave no entry.
  EXPECT_EQ(ZRKAnnotationSession::ModeQueries(),
            (std::vector<std::string>{"IsNavAddinMode", "IsReviewMode", "IsNavAddinMode", "IsReviewMode"}));
  mode->Release();
}

INSTANTIATE_TEST_SUITE_P(Modes, AnnotationModeTest,
                         ::testing::Values(ModeCase{false, false}, ModeCase{true, false},
                                           ModeCase{false, true}, ModeCase{true, true}),
                         [](const auto& row) {
                           return std::string(row.param.navAddin ? "NavAddin" : "NoNavAddin") +
                                  (row.param.review ? "Review" : "NoReview");
                         });

using SessionQueryTest = AnnotationTest;

TEST_F(SessionQueryTest, RefinementDevelopmentAnswersAsSetAndCountsTheQueries) {
  EXPECT_EQ(ZRKDfuFacetServices::IsRefinementDevActive(), 0);
  ZRKAnnotationSession::SetRefinementDevActive(true);
  EXPECT_NE(ZRKDfuFacetServices::IsRefinementDevActive(), 0);
  ZRKAnnotationSession::SetRefinementDevActive(false);
  EXPECT_EQ(ZRKDfuFacetServices::IsRefinementDevActive(), 0);
  // One query before the flag is set, one while it is on and one after it is cleared: setting the
  // flag does not count.
  EXPECT_EQ(ZRKAnnotationSession::RefinementDevQueries(), 3);
}

TEST_F(SessionQueryTest, StateManagerIsTheSingletonOrNullWhileUnavailable) {
  ZRKGWMSetVisuStateMngtSingl* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt(), manager);

  ZRKAnnotationSession::SetStateManagerAvailable(false);
  EXPECT_EQ(ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt(), nullptr);
  ZRKAnnotationSession::SetStateManagerAvailable(true);
  // The same pointer returns, so unavailability only hides the singleton and does not replace it.
  EXPECT_EQ(ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt(), manager);
}

TEST_F(SessionQueryTest, HeaderModeAnswersAsSet) {
  auto* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt();
  for (const unsigned int expected : {0u, 1u, 7u}) {
    ZRKAnnotationSession::SetHeaderMode(expected);
    // 99 is none of the expected values, so a call that returns S_OK without writing the mode is
    // caught.
    unsigned int mode = 99;
    EXPECT_EQ(manager->GetHeaderMode(mode), S_OK);
    EXPECT_EQ(mode, expected);
  }
}

TEST_F(SessionQueryTest, ResetPutsEveryQueryBackToItsStart) {
  ZRKAnnotationSession::SetNavAddinMode(true);
  ZRKAnnotationSession::SetReviewMode(true);
  ZRKAnnotationSession::SetRefinementDevActive(true);
  ZRKAnnotationSession::SetStateManagerAvailable(false);
  ZRKAnnotationSession::SetHeaderMode(3);

  ZRKAnnotationSession::Reset();

  EXPECT_FALSE(ZRKAnnotationSession::IsNavAddinMode());
  EXPECT_FALSE(ZRKAnnotationSession::IsReviewMode());
  EXPECT_EQ(ZRKDfuFacetServices::IsRefinementDevActive(), 0);
  // The query just above has raised the count, so this second reset is what shows that the count
  // is cleared too.
  ZRKAnnotationSession::Reset();
  EXPECT_EQ(ZRKAnnotationSession::RefinementDevQueries(), 0);
  auto* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt();
  ASSERT_NE(manager, nullptr);
  unsigned int mode = 99;
  manager->GetHeaderMode(mode);
  EXPECT_EQ(mode, 0u);
}

}  // namespace
