#include "AnnotationTest.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"
#include "ZRKTPSNavAddinCmd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zrktest::AnnotationTest;

// Availability is kept per mode, so these four values are checked one at a time.
constexpr unsigned int kNavAddinModes[] = {4, 8, 16, 32};

class NavAddinCmdTest : public AnnotationTest {
 protected:
  // Headers are the frame's once constructed.
  ZRKCommandHeader* navigate_ = new ZRKCheckHeader("ZRKTPSNavAddinNavigateHdr", "");
  ZRKCommandHeader* fly_ =
      new ZRKCommandHeader("ZRKTPSNavAddinFlyHdr", "ZRKDfcBase", "ZRKTPSCmdFly", nullptr, 1);
  // The control: its ID is not one of the add-in's, so it must stay available throughout.
  ZRKCommandHeader* other_ =
      new ZRKCommandHeader("ZRKTPSCmdShowHdr", "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 1);
};

void ExpectAvailability(ZRKCommandHeader* header, ZRKFrmState state) {
  for (const unsigned int mode : kNavAddinModes)
    EXPECT_EQ(header->GetAvailability(mode), state) << header->GetID().str() << " mode " << mode;
}

TEST_F(NavAddinCmdTest, DefaultConstructionLeavesOneReferenceWithTheCreator) {
  auto* command = new ZRKTPSNavAddinCmd;
  ASSERT_NE(command, nullptr);
  // The creator owns this one reference, so the single Release below destroys the command and
  // brings the live count back to 0.
  EXPECT_EQ(command->GetReferenceCount(), 1u);
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 1);
  EXPECT_STREQ(command->IsA(), "ZRKTPSNavAddinCmd");
  EXPECT_TRUE(command->IsAKindOf("ZRKTPSCmdBrowser"));
  EXPECT_TRUE(command->IsAKindOf("ZRKCommand"));
  command->Release();
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
}

TEST_F(NavAddinCmdTest, TogglesTheAvailabilityOfTheAddinsHeadersOnly) {
  auto* command = new ZRKTPSNavAddinCmd;

  EXPECT_EQ(command->PutHeadersUnavailable(), S_OK);
  for (auto* header : {navigate_, fly_}) ExpectAvailability(header, ZRKFrmUnavailable);
  ExpectAvailability(other_, ZRKFrmAvailable);

  EXPECT_EQ(command->PutHeadersAvailable(), S_OK);
  for (auto* header : {navigate_, fly_, other_}) ExpectAvailability(header, ZRKFrmAvailable);

  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 1);
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), 1);
  command->Release();
}

TEST_F(NavAddinCmdTest, ReachesShadowedHeadersToo) {
  // Has the same ID as navigate_. Changing only one header found by that ID would leave the other
  // available and fail one of the checks below.
  auto* newer = new ZRKCheckHeader("ZRKTPSNavAddinNavigateHdr", "");
  auto* command = new ZRKTPSNavAddinCmd;
  command->PutHeadersUnavailable();
  ExpectAvailability(navigate_, ZRKFrmUnavailable);
  ExpectAvailability(newer, ZRKFrmUnavailable);
  command->Release();
}

TEST_F(NavAddinCmdTest, WithoutAFrameThereIsNothingToChange) {
  ShutDownFrame();
  auto* command = new ZRKTPSNavAddinCmd;
  EXPECT_EQ(command->PutHeadersAvailable(), E_FAIL);
  EXPECT_EQ(command->PutHeadersUnavailable(), E_FAIL);
  // The calls are counted even though both failed.
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 1);
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), 1);
  command->Release();
}

TEST_F(NavAddinCmdTest, ResetForgetsTheCallsButNotTheCommandsAlive) {
  auto* command = new ZRKTPSNavAddinCmd;
  command->PutHeadersAvailable();
  ZRKAnnotationSession::Reset();
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 0);
  // This count follows objects that still exist, so clearing it would put it out of step with the
  // command released below.
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 1);
  command->Release();
}

}  // namespace
