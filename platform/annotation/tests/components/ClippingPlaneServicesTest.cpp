#include "AnnotationTest.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPSClippingPlaneServices.h"
#include "ZRKMathTransformation.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

// Outside the unnamed namespace so that argument-dependent lookup finds it when vectors of calls
// are compared. Sets, captures and paths are compared by address, not by content.
bool operator==(const ZRKClippingPlaneCall& a, const ZRKClippingPlaneCall& b) {
  return a.operation == b.operation && a.values == b.values && a.set == b.set && a.capture == b.capture &&
         a.hadTransformation == b.hadTransformation && a.hadPath == b.hadPath && a.path == b.path;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print calls readably when a
// comparison fails.
void PrintTo(const ZRKClippingPlaneCall& call, std::ostream* out) {
  *out << call.operation << "(";
  for (const auto value : call.values) *out << value << " ";
  *out << "set " << call.set << " capture " << call.capture << " transformation " << call.hadTransformation
       << " path " << call.hadPath << " " << call.path << ")";
}

namespace {

using zrktest::AnnotationTest;

// The result carries a reference that the caller must release, which ServicesHandle does. It is
// null if the factory writes nothing to out.
ZRKITPSClippingPlaneServices* NewServices() {
  void* out = nullptr;
  ZRKTPSInstantiateComponentBase(ZRKTPSClippingPlaneServicesComponent, &out);
  return static_cast<ZRKITPSClippingPlaneServices*>(out);
}

using ServicesHandle = ZRKInterfaceHandle<ZRKITPSClippingPlaneServices>;

class ClippingPlaneServicesTest : public AnnotationTest {
 protected:
  ClippingPlaneServicesTest()
      : set_(part_.Find("Front annotations")),
        capture_(part_.Find("Front capture")),
        services_(ServicesHandle::Adopt(NewServices())) {}

  // The order of these members matters: part_ is built first because set_ and capture_ are looked
  // up in it, and it is destroyed last, after the handles have let go.
  ZRKSampleAnnotatedPart part_;
  ZRKIGWMSet_var set_;
  ZRKIGWMCapture_var capture_;
  ServicesHandle services_;
};

TEST_F(ClippingPlaneServicesTest, RecordsEveryCallWithItsArgumentsInOrder) {
  ASSERT_TRUE(services_ && set_ && capture_);
  ZRKMathTransformation transformation;
  ZRKPathElement* path = part_.PathTo("Front capture");
  // An arbitrary start value; the expected record of GetClippingPlaneState has no values, so it
  // must not appear there.
  unsigned char on = 7;

  services_->SetClippingPlaneState(1, 2, set_.Get(), capture_.Get(), 3);
  services_->GetClippingPlaneState(on);
  services_->DeactivateClippingPlane();
  services_->SetCaptureClippingState(4, 5);
  services_->UpdateClippingPlaneDisplay(6, set_.Get(), 7);
  services_->ActivateClippingPlane(set_.Get(), nullptr, &transformation);
  services_->ActivateClippingPlane(nullptr, capture_.Get(), nullptr);
  services_->ApplyClippingPlaneToPath(path);
  services_->ApplyClippingPlaneToPath(nullptr);
  path->Release();

  // The fields run operation, values, set, capture, hadTransformation, hadPath, path. Numeric
  // arguments are gathered in values in call order, a transformation is recorded only as given or
  // not, and the call with a null path is recorded like the others.
  const std::vector<ZRKClippingPlaneCall> expected = {
      {"SetClippingPlaneState", {1, 2, 3}, set_.Get(), capture_.Get()},
      {"GetClippingPlaneState"},
      {"DeactivateClippingPlane"},
      {"SetCaptureClippingState", {4, 5}},
      {"UpdateClippingPlaneDisplay", {6, 7}, set_.Get()},
      {"ActivateClippingPlane", {}, set_.Get(), nullptr, true},
      {"ActivateClippingPlane", {}, nullptr, capture_.Get(), false},
      {"ApplyClippingPlaneToPath", {}, nullptr, nullptr, false, true, path},
      {"ApplyClippingPlaneToPath", {}, nullptr, nullptr, false, false},
  };
  EXPECT_EQ(ZRKAnnotationSession::ClippingPlaneCalls(), expected);

  ZRKAnnotationSession::ClearClippingPlaneCalls();
  EXPECT_TRUE(ZRKAnnotationSession::ClippingPlaneCalls().empty());
}

// Makes far more calls than the record holds and checks that its size stays bounded, that the
// newest calls remain in order, and that the total still counts the dropped ones.
TEST_F(ClippingPlaneServicesTest, TheRecordKeepsTheLastCallsAndCountsThemAll) {
  ZRKAnnotationSession::ClearClippingPlaneCalls();
  constexpr int kCalls = 10000;
  std::size_t mostKept = 0;
  for (int i = 0; i < kCalls; ++i) {
    services_->SetCaptureClippingState(1, i);
    // Sampled after every call, because the final size alone would not show an earlier peak.
    mostKept = std::max(mostKept, ZRKAnnotationSession::ClippingPlaneCalls().size());
  }
  const auto& calls = ZRKAnnotationSession::ClippingPlaneCalls();
  EXPECT_EQ(ZRKAnnotationSession::ClippingPlaneCallCount(), kCalls);
  EXPECT_LE(mostKept, 512u);
  ASSERT_GE(calls.size(), 256u);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // Call i carries i as its last value, so the newest entry must hold 9999. With halves of 256
    // dropped at 512, 272 entries remain and the first holds 9728; the formula works for other
    // sizes as well.
    ASSERT_EQ(calls[i].values.back(), kCalls - static_cast<long long>(calls.size() - i)) << i;
  }
  ZRKAnnotationSession::ClearClippingPlaneCalls();
  EXPECT_EQ(ZRKAnnotationSession::ClippingPlaneCallCount(), 0);
}

TEST_F(ClippingPlaneServicesTest, EveryObjectWorksOnTheOneClippingPlane) {
  const auto other = ServicesHandle::Adopt(NewServices());
  ASSERT_NE(other.Get(), services_.Get());

  services_->ActivateClippingPlane(set_.Get(), capture_.Get(), nullptr);
  unsigned char on = 0;
  EXPECT_EQ(other->GetClippingPlaneState(on), S_OK);
  EXPECT_EQ(on, 1);

  other->DeactivateClippingPlane();
  on = 1;
  services_->GetClippingPlaneState(on);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(ZRKAnnotationSession::ClippingPlaneCalls().size(), 4u);
}

TEST_F(ClippingPlaneServicesTest, ActivationKeepsItsOwnCopyOfTheTransformation) {
  {
    // A quarter turn about z with a translation. It is destroyed at the end of this block, so the
    // checks below can only succeed reliably on a copy.
    auto transformation = std::make_unique<ZRKMathTransformation>(
        std::array<double, 9>{0, -1, 0, 1, 0, 0, 0, 0, 1}, std::array<double, 3>{1, 2, 3});
    services_->ActivateClippingPlane(set_.Get(), capture_.Get(), transformation.get());
  }
  EXPECT_TRUE(ZRKAnnotationSession::IsClippingPlaneOn());
  EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), set_.Get());
  EXPECT_EQ(ZRKAnnotationSession::ActiveCapture(), capture_.Get());
  // Asserted, not just expected, because the pointer is dereferenced next.
  ASSERT_TRUE(ZRKAnnotationSession::HasActiveTransformation());
  const auto expectedTranslation = std::array<double, 3>{1, 2, 3};
  EXPECT_EQ(ZRKAnnotationSession::ActiveTransformation()->GetTranslation(), expectedTranslation);

  // A null transformation replaces the earlier one; it does not mean "keep".
  services_->ActivateClippingPlane(set_.Get(), capture_.Get(), nullptr);
  EXPECT_FALSE(ZRKAnnotationSession::HasActiveTransformation());
  EXPECT_EQ(ZRKAnnotationSession::ActiveTransformation(), nullptr);
}

// Both ways of switching off must clear the set, capture and transformation. The plane is
// activated afresh in each pass, so neither route profits from the other.
TEST_F(ClippingPlaneServicesTest, SwitchingOffForgetsWhatThePlaneWasActivatedWith) {
  ZRKMathTransformation transformation;
  for (const bool bySetState : {false, true}) {
    services_->ActivateClippingPlane(set_.Get(), capture_.Get(), &transformation);
    if (bySetState)
      EXPECT_EQ(services_->SetClippingPlaneState(0, 0, set_.Get(), capture_.Get(), 0), S_OK);
    else
      EXPECT_EQ(services_->DeactivateClippingPlane(), S_OK);
    EXPECT_FALSE(ZRKAnnotationSession::IsClippingPlaneOn());
    EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), nullptr);
    EXPECT_EQ(ZRKAnnotationSession::ActiveCapture(), nullptr);
    EXPECT_FALSE(ZRKAnnotationSession::HasActiveTransformation());
  }
}

// Unlike activation, SetClippingPlaneState treats a null set or capture as "leave it": the first
// call changes neither, the second replaces the capture alone.
TEST_F(ClippingPlaneServicesTest, SwitchingOnBySetStateKeepsWhatItIsNotGiven) {
  services_->ActivateClippingPlane(set_.Get(), capture_.Get(), nullptr);
  EXPECT_EQ(services_->SetClippingPlaneState(1, 1, nullptr, nullptr, 0), S_OK);
  EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), set_.Get());
  EXPECT_EQ(ZRKAnnotationSession::ActiveCapture(), capture_.Get());

  ZRKIGWMCapture_var section(part_.Find("Section capture"));
  EXPECT_EQ(services_->SetClippingPlaneState(1, 0, nullptr, section.Get(), 0), S_OK);
  EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), set_.Get());
  EXPECT_EQ(ZRKAnnotationSession::ActiveCapture(), section.Get());
}

// A forced failure must leave the plane off and without a set, while the attempt still counts as
// one recorded call. Lifting the failure makes the same call succeed.
TEST_F(ClippingPlaneServicesTest, FailingSetStateChangesNothingButIsRecorded) {
  ZRKAnnotationSession::SetClippingPlaneStateFails(true);
  EXPECT_EQ(services_->SetClippingPlaneState(1, 0, set_.Get(), capture_.Get(), 0), E_FAIL);
  EXPECT_FALSE(ZRKAnnotationSession::IsClippingPlaneOn());
  EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), nullptr);
  EXPECT_EQ(ZRKAnnotationSession::ClippingPlaneCalls().size(), 1u);

  ZRKAnnotationSession::SetClippingPlaneStateFails(false);
  EXPECT_EQ(services_->SetClippingPlaneState(1, 0, set_.Get(), capture_.Get(), 0), S_OK);
  EXPECT_TRUE(ZRKAnnotationSession::IsClippingPlaneOn());
}

TEST_F(ClippingPlaneServicesTest, CaptureClippingStateAndDisplayUpdatesAreKept) {
  EXPECT_EQ(ZRKAnnotationSession::CaptureClippingState(), 0);
  services_->SetCaptureClippingState(1, 0);
  EXPECT_EQ(ZRKAnnotationSession::CaptureClippingState(), 1);
  services_->SetCaptureClippingState(0, 0);
  EXPECT_EQ(ZRKAnnotationSession::CaptureClippingState(), 0);

  EXPECT_EQ(ZRKAnnotationSession::DisplayUpdates(), 0);
  // Both calls count as updates, whatever their first argument and with or without a set.
  services_->UpdateClippingPlaneDisplay(1, nullptr, 0);
  services_->UpdateClippingPlaneDisplay(0, set_.Get(), 0);
  EXPECT_EQ(ZRKAnnotationSession::DisplayUpdates(), 2);
}

// Separates the two failures: a null path gives E_INVALIDARG, while a valid path gives E_FAIL only
// as long as the session demands it. Reset lifts that demand.
TEST_F(ClippingPlaneServicesTest, ApplyingToAPathNeedsAPathAndFailsWhileMadeTo) {
  ZRKPathElement* path = part_.PathTo("Section capture");
  EXPECT_EQ(services_->ApplyClippingPlaneToPath(path), S_OK);
  EXPECT_EQ(services_->ApplyClippingPlaneToPath(nullptr), E_INVALIDARG);
  ZRKAnnotationSession::SetApplyClippingPlaneToPathFails(true);
  EXPECT_EQ(services_->ApplyClippingPlaneToPath(path), E_FAIL);
  ZRKAnnotationSession::Reset();
  EXPECT_EQ(services_->ApplyClippingPlaneToPath(path), S_OK);
  path->Release();
}

// Puts something in each part of the clipping state first, so that a reset which missed one would
// show.
TEST_F(ClippingPlaneServicesTest, ResetSwitchesOffAndForgetsTheCalls) {
  services_->ActivateClippingPlane(set_.Get(), capture_.Get(), nullptr);
  services_->SetCaptureClippingState(1, 0);
  services_->UpdateClippingPlaneDisplay(0, nullptr, 0);
  ZRKAnnotationSession::SetClippingPlaneStateFails(true);

  ZRKAnnotationSession::Reset();

  EXPECT_FALSE(ZRKAnnotationSession::IsClippingPlaneOn());
  EXPECT_EQ(ZRKAnnotationSession::ActiveSet(), nullptr);
  EXPECT_EQ(ZRKAnnotationSession::CaptureClippingState(), 0);
  EXPECT_EQ(ZRKAnnotationSession::DisplayUpdates(), 0);
  EXPECT_TRUE(ZRKAnnotationSession::ClippingPlaneCalls().empty());
  // Succeeds only if the reset also withdrew the forced failure set above.
  EXPECT_EQ(services_->SetClippingPlaneState(1, 0, nullptr, nullptr, 0), S_OK);
}

}  // namespace
