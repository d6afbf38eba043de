// Switching the clipping-plane header on and off: the services calls it makes, the capture in
// the current editor and the saved active-view header.
#include "ToggleFixture.h"

#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCheckHeader.h"
#include "ZRKTPSActiveViewHeader.h"
#include "ZRKTPSClippingPlaneHeader.h"

#include <ostream>
#include <string>
#include <vector>

namespace toggles {
namespace {

// These texts must match what ClippingCalls builds from a recorded call character for character:
// the values in parentheses joined by commas, then set, capture and transformation in that order,
// with nothing written for a part the call lacks. Of the three, only the activation carries the
// transformation, and the display update names the set without the capture.
constexpr const char* kActivateFront =
    "ActivateClippingPlane() set=Front annotations capture=Front capture transformation";
constexpr const char* kStateOnFront =
    "SetClippingPlaneState(1,0,0) set=Front annotations capture=Front capture";
constexpr const char* kUpdateFront = "UpdateClippingPlaneDisplay(0,0) set=Front annotations";
// Every switch-off row expects these four calls, whether or not a path was applied before. None of
// them names a set or a capture, so a header that still handed over what it held would fail the
// comparison.
const std::vector<std::string> kSwitchOff = {"DeactivateClippingPlane()", "SetClippingPlaneState(0,0,0)",
                                             "SetCaptureClippingState(0,0)",
                                             "UpdateClippingPlaneDisplay(0,0)"};

// One row of the switching table. The defaults describe a switch-on with notification, after a
// path to Front capture was applied and with the editor at Section capture, so a row names only
// its calls and what differs. Designated initializers must follow the order of the fields, so
// moving a field here means reordering the rows that name it.
struct SwitchCase {
  const char* name;
  friend void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.name; }
  bool navAddinMode = false;
  bool reviewMode = false;                // switched on after the header is made
  bool modeComponent = true;              // the annotation mode component, after the header is made
  bool modeFailsFilled = false;           // it comes with a failure code, after the header is made
  bool stateFails = false;                // SetClippingPlaneState fails
  // Null skips ApplyPathTo altogether, so the header is switched with nothing applied to it; it
  // does not mean that a null path is applied.
  const char* applied = "Front capture";  // the path applied before switching, or none
  const char* editorAt = "Section capture";
  int value = 1;
  int notify = 1;
  std::vector<std::string> calls;
  int checked = 1;
  // True in the table only where a capture is held at switch-off and either the navigation add-in
  // mode is on, or the review mode is on with a mode component that comes without a failure code.
  bool unavailable = false;
  int editorCaptureClipping = 0;  // the flag of the capture the editor is at, where it is one
};

class ClippingSwitchTest : public ClippingPlaneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ClippingSwitchTest, DrivesTheServicesAndTheCaptureInTheEditor) {
  const SwitchCase& row = GetParam();
  // Set before NewHeader, unlike the review mode and the mode component, so the header is made
  // with this mode already in force.
  ZRKAnnotationSession::SetNavAddinMode(row.navAddinMode);
  OpenEditorAt(row.editorAt);
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  // The review mode is asked at the switch itself, not at construction.
  ZRKAnnotationSession::SetReviewMode(row.reviewMode);
  ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, row.modeComponent);
  ZRKAnnotationSession::SetComponentFailsFilled(ZRKGWMAnnotationModeComponent, row.modeFailsFilled);
  if (row.applied) {
    ASSERT_EQ(ApplyPathTo(header, row.applied), S_OK);
  }
  // Set only after the path was applied, so the failure cannot strike during the preparation.
  // Clearing the record then drops the calls that applying made, which leaves row.calls to
  // describe the switch alone.
  ZRKAnnotationSession::SetClippingPlaneStateFails(row.stateFails);
  ZRKAnnotationSession::ClearClippingPlaneCalls();

  header->SetCheck(row.value, row.notify);

  EXPECT_EQ(ClippingCalls(), row.calls);
  EXPECT_EQ(header->IsChecked(), row.checked);
  EXPECT_EQ(header->IsUnavailable(), row.unavailable);
  // Where the editor is at something other than a capture, such as Front view, the handle is null
  // and editorCaptureClipping is not compared.
  if (Capture(row.editorAt)) {
    EXPECT_EQ(CaptureClipping(row.editorAt), row.editorCaptureClipping);
  }
}

// The value 2 separates the states: the header reports 2 and SetClippingPlaneState still gets 1,
// but SetCaptureClippingState gets 0 and the capture's flag stays 0. When SetClippingPlaneState
// fails, the capture call is left out, yet the display is still updated and the header stays
// checked. Without notification the header records 1 and calls no service.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingSwitchTest,
    ::testing::Values(
        SwitchCase{.name = "WithoutNotificationOnlyRecords", .notify = 0, .calls = {}},
        SwitchCase{.name = "OnWithOne",
                   .calls = {kActivateFront, kStateOnFront, "SetCaptureClippingState(1,0)", kUpdateFront},
                   .editorCaptureClipping = 1},
        SwitchCase{.name = "OnWithTwo",
                   .value = 2,
                   .calls = {kActivateFront, kStateOnFront, "SetCaptureClippingState(0,0)", kUpdateFront},
                   .checked = 2},
        SwitchCase{.name = "OnWithNothingHeld",
                   .applied = nullptr,
                   .calls = {"ActivateClippingPlane()", "SetClippingPlaneState(1,0,0)",
                             "SetCaptureClippingState(1,0)", "UpdateClippingPlaneDisplay(0,0)"},
                   .editorCaptureClipping = 1},
        SwitchCase{.name = "OnOutsideACapture",
                   .editorAt = "Front view",
                   .calls = {kActivateFront, kStateOnFront, kUpdateFront}},
        SwitchCase{.name = "OnWhileTheStateFails",
                   .stateFails = true,
                   .calls = {kActivateFront, kStateOnFront, kUpdateFront}},
        SwitchCase{.name = "OffHoldingACapture", .value = 0, .calls = kSwitchOff, .checked = 0},
        // Switching off leaves the capture's own flag as it is.
        SwitchCase{.name = "OffInAClippedCapture",
                   .editorAt = "Front capture",
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0,
                   .editorCaptureClipping = 1},
        SwitchCase{.name = "OffHoldingACaptureInNavAddinMode",
                   .navAddinMode = true,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0,
                   .unavailable = true},
        SwitchCase{.name = "OffHoldingACaptureInReviewMode",
                   .reviewMode = true,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0,
                   .unavailable = true},
        SwitchCase{.name = "OffHoldingACaptureInReviewModeWithoutModeComponent",
                   .reviewMode = true,
                   .modeComponent = false,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0},
        // A component that comes with a failure code is not asked.
        SwitchCase{.name = "OffHoldingACaptureInReviewModeWhenTheModeComponentFails",
                   .reviewMode = true,
                   .modeFailsFilled = true,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0},
        SwitchCase{
            .name = "OffHoldingNothing", .applied = nullptr, .value = 0, .calls = kSwitchOff, .checked = 0},
        SwitchCase{.name = "OffHoldingNothingInNavAddinMode",
                   .navAddinMode = true,
                   .applied = nullptr,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0},
        SwitchCase{.name = "OffHoldingNothingInReviewMode",
                   .reviewMode = true,
                   .applied = nullptr,
                   .value = 0,
                   .calls = kSwitchOff,
                   .checked = 0}),
    RowName<SwitchCase>);

TEST_F(ClippingPlaneTest, SwitchingOffForgetsSetAndCaptureButKeepsTheTransformation) {
  OpenEditorAt("Section capture");
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  ASSERT_EQ(ApplyPathTo(header, "Front capture"), S_OK);
  header->SetCheck(1, 1);
  header->SetCheck(0, 1);

  // HeldForActivation switches the header on once more and returns the first call. With the path
  // freshly applied that call reads as kActivateFront, with set and capture; after one round of on
  // and off only the transformation is left.
  EXPECT_EQ(HeldForActivation(header), "ActivateClippingPlane() transformation");
}

// Goes through the frame's click instead of SetCheck, and reads the session's plane state beside
// the header's check value, so the two must agree after each click.
TEST_F(ClippingPlaneTest, ClicksSwitchThePlaneOnAndOff) {
  OpenEditorAt("Section capture");
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  ASSERT_EQ(ApplyPathTo(header, "Front capture"), S_OK);

  Frame().Click(header);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_TRUE(ZRKAnnotationSession::IsClippingPlaneOn());
  Frame().Click(header);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_FALSE(ZRKAnnotationSession::IsClippingPlaneOn());
}

enum class SavedHeaderKind { ActiveView, OtherClass };

// The saved active-view header, counting the notifications its check state brings.
class NotedActiveViewHeader final : public ZRKTPSActiveViewHeader {
 public:
  using ZRKTPSActiveViewHeader::ZRKTPSActiveViewHeader;
  // Counts first and then runs the base version, so the header behaves as it would without the
  // counter.
  void SetChecked() override {
    ++notifications;
    ZRKTPSActiveViewHeader::SetChecked();
  }
  int notifications = 0;
};

// Unlike SwitchCase this has no defaults, and its rows are filled by position, so the order of the
// fields is part of the table.
struct SavedViewCase {
  const char* name;
  friend void PrintTo(const SavedViewCase& row, std::ostream* out) { *out << row.name; }
  SavedHeaderKind kind;
  int value;
  int savedChecked;
};

class ClippingSavedViewTest : public ClippingPlaneTest,
                              public ::testing::WithParamInterface<SavedViewCase> {};

// Both kinds of saved header get the same ID, so with equal switch values the class alone decides
// whether the header is checked.
TEST_P(ClippingSavedViewTest, ChecksTheSavedActiveViewHeaderOnlyWhenItIsOne) {
  const SavedViewCase& row = GetParam();
  OpenEditorAt("Section capture");
  // Stays null for the other class, which also marks the rows that have no notification count to
  // compare.
  NotedActiveViewHeader* activeView = row.kind == SavedHeaderKind::ActiveView
                                          ? new NotedActiveViewHeader("ZRKTPSSavedActiveViewHdr")
                                          : nullptr;
  ZRKCheckHeader* saved = activeView ? activeView : new ZRKCheckHeader("ZRKTPSSavedActiveViewHdr", "");
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  ASSERT_EQ(ApplyPathTo(header, "Front capture"), S_OK);

  header->SetCheck(row.value, 1);

  EXPECT_EQ(saved->IsChecked(), row.savedChecked);
  if (activeView) {
    EXPECT_EQ(activeView->notifications, 0) << "checked without notification";
  }
}

// Value 1 checks the saved header, while value 2 leaves it at 0 although its class is right, just
// as the capture gets state 0 for value 2 in the switching table.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingSavedViewTest,
    ::testing::Values(SavedViewCase{"ActiveViewHeader", SavedHeaderKind::ActiveView, 1, 1},
                      SavedViewCase{"ActiveViewHeaderWithTwo", SavedHeaderKind::ActiveView, 2, 0},
                      SavedViewCase{"HeaderOfAnotherClass", SavedHeaderKind::OtherClass, 1, 0}),
    RowName<SavedViewCase>);

}  // namespace
}  // namespace toggles
