// The clipping-plane header: what it takes at construction, what it holds for the clipping
// plane and how its button follows the capture in the current editor.
#include "ToggleFixture.h"

#include "ZRK3DViewer.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCmdRep.h"
#include "ZRKDfuPathElementToolbox.h"
#include "ZRKFrmEditor.h"
#include "ZRKITPSClippingPlaneServices.h"
#include "ZRKMathTransformation.h"
#include "ZRKPathElement.h"
#include "ZRKTPSClippingPlaneHeader.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zrktest {
namespace {

// The text of a recorded activation that carries a set, a capture and a transformation. Expected
// texts below leave out each part that the header no longer holds.
constexpr const char* kFrontHeld =
    "ActivateClippingPlane() set=Front annotations capture=Front capture transformation";
constexpr const char* kRearHeld =
    "ActivateClippingPlane() set=Rear annotations capture=Rear capture transformation";

// Construction --------------------------------------------------------------------------------

struct ConstructionCase {
  const char* name;
  // Found by gtest through argument-dependent lookup, so a failing row is reported by its name and
  // not as raw bytes.
  friend void PrintTo(const ConstructionCase& row, std::ostream* out) { *out << row.name; }
  // The defaults describe a session with both components and the add-in mode off, so a row names
  // only what differs.
  bool servicesComponent = true;
  bool modeComponent = true;
  bool navAddinMode = false;
  bool holdsServices = true;
  int assertions = 0;
  HRESULT nullSetValuation = E_FAIL;  // S_OK only while the add-in mode was read as on
};

class ClippingConstructionTest : public ClippingPlaneTest,
                                 public ::testing::WithParamInterface<ConstructionCase> {};

TEST_P(ClippingConstructionTest, TakesTheServicesAndReadsTheAddinModeOnce) {
  const ConstructionCase& row = GetParam();
  // Availability and mode must be set before NewHeader, because the constructor is what reads
  // them.
  ZRKAnnotationSession::SetComponentAvailable(ZRKTPSClippingPlaneServicesComponent, row.servicesComponent);
  ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, row.modeComponent);
  ZRKAnnotationSession::SetNavAddinMode(row.navAddinMode);

  ZRKTPSClippingPlaneHeader* header = NewHeader();
  // Turned to the opposite after construction. A header that asked again would then answer the
  // last check the wrong way round: the InNavAddinMode row still expects S_OK although the mode is
  // now off.
  ZRKAnnotationSession::SetNavAddinMode(!row.navAddinMode);

  EXPECT_EQ(PointerAssertions(kClippingSource), row.assertions);
  // Neither null nor the address of an object, and not dereferenced; it only shows whether the
  // call wrote to the out pointer. Starting from null could not tell "left alone" from "set to
  // null".
  auto* const untouched = reinterpret_cast<ZRKITPSClippingPlaneServices*>(std::uintptr_t{0x40});
  ZRKITPSClippingPlaneServices* services = untouched;
  const HRESULT query = header->GetCurrentClippingPlaneService(&services);
  if (row.holdsServices) {
    EXPECT_EQ(query, S_OK);
    ASSERT_NE(services, untouched);
    ASSERT_NE(services, nullptr);
    // The answer carries a reference of its own, which the caller must give back.
    services->Release();
  } else {
    EXPECT_EQ(query, E_INVALIDARG);
    EXPECT_EQ(services, untouched);
  }
  EXPECT_EQ(header->GetCurrentClippingPlaneService(nullptr), E_INVALIDARG);
  EXPECT_EQ(header->ValuateTPSSet(nullptr), row.nullSetValuation);
}

// A missing mode component is asserted once, a missing services component is not. NoModeComponent
// switches the add-in mode on as well, so its E_FAIL for a null set shows that the mode counts as
// off when the component is absent.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingConstructionTest,
    ::testing::Values(
        ConstructionCase{.name = "BothComponents"},
        ConstructionCase{.name = "InNavAddinMode", .navAddinMode = true, .nullSetValuation = S_OK},
        ConstructionCase{
            .name = "NoModeComponent", .modeComponent = false, .navAddinMode = true, .assertions = 1},
        ConstructionCase{.name = "NoServices", .servicesComponent = false, .holdsServices = false},
        ConstructionCase{.name = "NeitherComponent",
                         .servicesComponent = false,
                         .modeComponent = false,
                         .navAddinMode = true,
                         .holdsServices = false,
                         .assertions = 1}),
    RowName<ConstructionCase>);

TEST_F(ClippingPlaneTest, ConstructorListsAnUncheckedHeaderWithItsModeFlags) {
  auto* header = new ZRKTPSClippingPlaneHeader("ClippingHdr", 0x002);

  // The test only constructs the header, so finding it by name proves that the constructor enters
  // it in the list.
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("ClippingHdr", 0), header);
  EXPECT_EQ(header->GetCommandClass(), ZRKString(""));
  EXPECT_EQ(header->GetVisibility(), 1);
  EXPECT_EQ(header->GetRepeatability(), 0);
  EXPECT_EQ(header->IsChecked(), 0);
}

TEST_F(ClippingPlaneTest, WithoutServicesTheHeaderStaysInert) {
  ZRKAnnotationSession::SetComponentAvailable(ZRKTPSClippingPlaneServicesComponent, false);
  OpenEditorAt("Section capture");
  ZRKTPSClippingPlaneHeader* header = NewHeader();

  // Tried with both values of the second argument, so that neither form of switching on changes
  // the check or the capture when there are no services.
  header->SetCheck(1, 1);
  header->SetCheck(1, 0);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(CaptureClipping("Section capture"), 0);
  // The same path succeeds when the services are present, so the error and the single assertion
  // come from their absence.
  EXPECT_EQ(ApplyPathTo(header, "Front capture"), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(kClippingSource), 1);
}

// Valuation -----------------------------------------------------------------------------------

struct ValuationCase {
  const char* name;
  friend void PrintTo(const ValuationCase& row, std::ostream* out) { *out << row.name; }
  bool capture = false;         // ValuateTPSCapture, else ValuateTPSSet
  const char* given = nullptr;  // the object valuated, or null
  bool navAddinMode = false;
  bool refinementDev = false;
  HRESULT result = S_OK;
  const char* held = kFrontHeld;  // what the next switch-on hands to the services
  int refinementQueries = 0;      // asked only for a null value outside navigation add-in mode
};

class ClippingValuationTest : public ClippingPlaneTest,
                              public ::testing::WithParamInterface<ValuationCase> {};

TEST_P(ClippingValuationTest, ReplacesWhatItHoldsAndDropsTheTransformation) {
  const ValuationCase& row = GetParam();
  // Set ahead of NewHeader, since the header reads this mode only once, in its constructor.
  ZRKAnnotationSession::SetNavAddinMode(row.navAddinMode);
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  // Starts from a complete state with set, capture and transformation, so a part missing from the
  // final text was dropped by the valuation.
  ASSERT_EQ(ApplyPathTo(header, "Front capture"), S_OK);
  ZRKAnnotationSession::SetRefinementDevActive(row.refinementDev);

  // Compared as a difference, so that questions asked while the state was being prepared do not
  // count.
  const int queriesBefore = ZRKAnnotationSession::RefinementDevQueries();
  HRESULT result = S_OK;
  if (row.capture) {
    // The temporary handle lives until the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    result = header->ValuateTPSCapture(row.given ? Capture(row.given).Get() : nullptr);
  } else {
    result = header->ValuateTPSSet(row.given ? Set(row.given).Get() : nullptr);
  }

  EXPECT_EQ(result, row.result);
  EXPECT_EQ(ZRKAnnotationSession::RefinementDevQueries() - queriesBefore, row.refinementQueries);
  // Comes last because it makes the header switch on; the result and the queries of the valuation
  // alone are checked before it.
  EXPECT_EQ(HeldForActivation(header), row.held);
}

// With neither mode on, a null value gives E_FAIL but still clears what was held: NullSet leaves
// only "capture=Front capture". In either mode a null is accepted and changes nothing, so the text
// stays kFrontHeld. The add-in mode decides first, which is why those rows expect no refinement
// query. An object that is given replaces its own kind, keeps the other kind and drops the
// transformation.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingValuationTest,
    ::testing::Values(
        ValuationCase{.name = "NullSet",
                      .result = E_FAIL,
                      .held = "ActivateClippingPlane() capture=Front capture",
                      .refinementQueries = 1},
        ValuationCase{.name = "NullSetInNavAddinMode", .navAddinMode = true},
        ValuationCase{
            .name = "NullSetInRefinementDevelopment", .refinementDev = true, .refinementQueries = 1},
        ValuationCase{.name = "OtherSet",
                      .given = "Rear annotations",
                      .held = "ActivateClippingPlane() set=Rear annotations capture=Front capture"},
        ValuationCase{.name = "OtherSetInNavAddinMode",
                      .given = "Rear annotations",
                      .navAddinMode = true,
                      .held = "ActivateClippingPlane() set=Rear annotations capture=Front capture"},
        ValuationCase{.name = "NullCapture",
                      .capture = true,
                      .result = E_FAIL,
                      .held = "ActivateClippingPlane() set=Front annotations",
                      .refinementQueries = 1},
        ValuationCase{.name = "NullCaptureInNavAddinMode", .capture = true, .navAddinMode = true},
        ValuationCase{.name = "NullCaptureInRefinementDevelopment",
                      .capture = true,
                      .refinementDev = true,
                      .refinementQueries = 1},
        ValuationCase{.name = "OtherCapture",
                      .capture = true,
                      .given = "Rear capture",
                      .held = "ActivateClippingPlane() set=Front annotations capture=Rear capture"}),
    RowName<ValuationCase>);

// Applying a path -----------------------------------------------------------------------------

struct ApplyCase {
  const char* name;
  friend void PrintTo(const ApplyCase& row, std::ostream* out) { *out << row.name; }
  const char* path;  // the path to this object, or a null path
  HRESULT result;
  int assertions;
  bool appliedToServices;
  const char* held;
  bool servicesRefuse = false;  // the services' ApplyClippingPlaneToPath fails
};

class ClippingApplyTest : public ClippingPlaneTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ClippingApplyTest, TakesSetCaptureAndTransformationFromThePath) {
  const ApplyCase& row = GetParam();
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  // The header first holds everything from Rear capture, so kRearHeld in a row means that the
  // second path changed nothing.
  ASSERT_EQ(ApplyPathTo(header, "Rear capture"), S_OK);
  // The preparing application is itself recorded as a call and must not appear in the comparison.
  ZRKAnnotationSession::ClearClippingPlaneCalls();
  // Set only now, because the preparing application has to succeed.
  ZRKAnnotationSession::SetApplyClippingPlaneToPathFails(row.servicesRefuse);

  EXPECT_EQ(ApplyPathTo(header, row.path), row.result);

  EXPECT_EQ(PointerAssertions(kClippingSource), row.assertions);
  const std::vector<std::string> expectedCalls =
      row.appliedToServices ? std::vector<std::string>{"ApplyClippingPlaneToPath() path"}
                            : std::vector<std::string>{};
  EXPECT_EQ(ClippingCalls(), expectedCalls);
  // Read after the calls have been compared, since switching on adds calls to the same record.
  EXPECT_EQ(HeldForActivation(header), row.held);
}

// SetOnly ends in a mixed state, the new set beside the old capture and no transformation. A path
// with neither, or no path at all, is refused before anything is replaced, so all three old values
// survive.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingApplyTest,
    ::testing::Values(ApplyCase{"SetAndCapture", "Front capture", S_OK, 0, true, kFrontHeld},
                      // What the services answer is the answer, with everything already taken.
                      ApplyCase{"ServicesRefuseThePath", "Front capture", E_FAIL, 0, true, kFrontHeld, true},
                      // The set is replaced, and the transformation dropped, before the capture is
                      // found missing.
                      ApplyCase{"SetOnly", "Front annotations", E_UNEXPECTED, 1, false,
                                "ActivateClippingPlane() set=Front annotations capture=Rear capture"},
                      ApplyCase{"NeitherSetNorCapture", "Bracket", E_UNEXPECTED, 1, false, kRearHeld},
                      ApplyCase{"NullPath", nullptr, E_UNEXPECTED, 1, false, kRearHeld}),
    RowName<ApplyCase>);

TEST_F(ClippingPlaneTest, KeepsItsOwnCopyOfThePartPlacement) {
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  ZRKPathElement* path = Part().PathTo("Front capture");
  ZRKMathTransformation placement;
  // Worked out here independently of the header, from the same path, to have a value to compare
  // with.
  ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(path, placement);
  ASSERT_EQ(header->ApplyClippingPlaneToCapture(path), S_OK);
  // Released before the header is switched on, so what the header hands over later cannot depend
  // on this reference to the path.
  path->Release();

  // Each application replaces the copy: the sanitizer build shows none of them is lost.
  ASSERT_EQ(ApplyPathTo(header, "Rear capture"), S_OK);
  header->SetCheck(1, 1);

  ASSERT_NE(ZRKAnnotationSession::ActiveTransformation(), nullptr);
  // If the placement were the identity, a transformation that was never filled in could also
  // compare equal.
  EXPECT_FALSE(placement.IsIdentity());
  EXPECT_EQ(*ZRKAnnotationSession::ActiveTransformation(), placement);
}

// Toolbar representation ----------------------------------------------------------------------

enum class ViewerKind { None, Plain, ThreeD };

// A 3D viewer that notes, at each redraw, how often its clipping plane had been removed.
class RemovalBeforeDrawViewer final : public ZRK3DViewer {
 public:
  void Draw() override {
    // Noted before the base class draws; a removal that came after the redraw would leave this at
    // 0.
    removalsAtLastDraw_ = GetRemoveClippingPlaneCount();
    ZRK3DViewer::Draw();
  }
  int RemovalsAtLastDraw() const { return removalsAtLastDraw_; }

 private:
  // Private, so a test can neither delete the viewer nor put it on the stack; it ends through
  // Release.
  ~RemovalBeforeDrawViewer() override = default;
  // Also 0 for a viewer that was not drawn, so the draw count is compared beside it.
  int removalsAtLastDraw_ = 0;
};

struct ToolbarCase {
  const char* name;
  friend void PrintTo(const ToolbarCase& row, std::ostream* out) { *out << row.name; }
  bool servicesComponent = true;
  const char* editorAt = "Section capture";  // the object the current editor's path ends at, or none
  ViewerKind viewer = ViewerKind::ThreeD;
  bool planeOnBefore = false;  // the services' clipping plane is on before the button is built
  // Rows start the check at the opposite of what they expect, so a header that did nothing would
  // fail. The exception is WithoutServices, where the check is meant to stay at 1.
  int checkedBefore = 1;
  std::vector<std::string> calls;
  int checked = 0;
  bool planeRemoved = false;  // the 3D viewer's clipping plane removed and the viewer redrawn
};

class ClippingToolbarTest : public ClippingPlaneTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(ClippingToolbarTest, BringsTheButtonInLineWithTheCapture) {
  const ToolbarCase& row = GetParam();
  ZRKAnnotationSession::SetComponentAvailable(ZRKTPSClippingPlaneServicesComponent, row.servicesComponent);
  if (row.editorAt) OpenEditorAt(row.editorAt);
  ZRKViewer* viewer = nullptr;
  if (row.viewer == ViewerKind::Plain) viewer = new ZRKViewer;
  if (row.viewer == ViewerKind::ThreeD) viewer = new RemovalBeforeDrawViewer;
  if (viewer) viewer->AddRef();  // kept for counting until the end of the test
  ShowInWindow(viewer);
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  if (row.planeOnBefore) {
    ZRKITPSClippingPlaneServices* services = nullptr;
    ASSERT_EQ(header->GetCurrentClippingPlaneService(&services), S_OK);
    services->SetClippingPlaneState(1, 0, nullptr, nullptr, 0);
    services->Release();
  }
  // The qualified name bypasses virtual dispatch, so only the check of the base class changes and
  // the clipping-plane header's own SetCheck, which calls the services, does not run.
  header->ZRKCheckHeader::SetCheck(row.checkedBefore, 0);
  // Switching the plane on above may have been recorded, so the record starts empty just before
  // the toolbar is built.
  ZRKAnnotationSession::ClearClippingPlaneCalls();
  const int drawsBefore = viewer ? viewer->GetDrawCount() : 0;

  const std::vector<ZRKCmdRep*> representations = Frame().BuildToolbar();

  ASSERT_EQ(representations.size(), 1u);
  ASSERT_NE(representations[0], nullptr);
  EXPECT_EQ(representations[0]->GetHeader(), header);
  EXPECT_EQ(ClippingCalls(), row.calls);
  EXPECT_EQ(header->IsChecked(), row.checked);
  if (viewer) {
    EXPECT_EQ(viewer->GetDrawCount() - drawsBefore, row.planeRemoved ? 1 : 0);
    if (row.viewer == ViewerKind::ThreeD) {
      // The cast holds because the ThreeD kind is built only as this class.
      const auto* threeD = static_cast<RemovalBeforeDrawViewer*>(viewer);
      EXPECT_EQ(threeD->GetRemoveClippingPlaneCount(), row.planeRemoved ? 1 : 0);
      EXPECT_EQ(threeD->RemovalsAtLastDraw(), row.planeRemoved ? 1 : 0) << "removed before the redraw";
    }
    // Matches the AddRef above, which kept the counters readable after the window received the
    // viewer.
    viewer->Release();
  }
}

// The capture's state is set first and then read back; as it reads off, no display update follows.
const std::vector<std::string> kUnclippedCapture = {"SetClippingPlaneState(0,1,0)",
                                                    "GetClippingPlaneState()"};

// With a capture at the leaf, its own clipping is passed on: the first digit is 1 for Front
// capture and 0 for Section capture. Elsewhere the services' state is only read. The display
// update follows only when the state read is on. The plane is removed and the viewer redrawn only
// for an unclipped capture in a 3D viewer; a plain viewer is not redrawn.
INSTANTIATE_TEST_SUITE_P(
    Toggles, ClippingToolbarTest,
    ::testing::Values(
        ToolbarCase{.name = "ClippedCapture",
                    .editorAt = "Front capture",
                    .checkedBefore = 0,
                    .calls = {"SetClippingPlaneState(1,1,0)", "GetClippingPlaneState()",
                              "UpdateClippingPlaneDisplay(1,0)"},
                    .checked = 1},
        ToolbarCase{.name = "UnclippedCaptureIn3DViewer", .calls = kUnclippedCapture, .planeRemoved = true},
        ToolbarCase{
            .name = "UnclippedCaptureInPlainViewer", .viewer = ViewerKind::Plain, .calls = kUnclippedCapture},
        ToolbarCase{
            .name = "UnclippedCaptureWithoutViewer", .viewer = ViewerKind::None, .calls = kUnclippedCapture},
        ToolbarCase{.name = "OutsideACaptureWithThePlaneOn",
                    .editorAt = "Front view",
                    .planeOnBefore = true,
                    .checkedBefore = 0,
                    .calls = {"GetClippingPlaneState()", "UpdateClippingPlaneDisplay(1,0)"},
                    .checked = 1},
        ToolbarCase{.name = "WithoutEditorWithThePlaneOff",
                    .editorAt = nullptr,
                    .calls = {"GetClippingPlaneState()"}},
        ToolbarCase{.name = "WithoutServices", .servicesComponent = false, .calls = {}, .checked = 1}),
    RowName<ToolbarCase>);

TEST_F(ClippingPlaneTest, TheCaptureInTheEditorIsThePathsLeafOnly) {
  // A view below a capture: the capture is in the editor's path, but not at its leaf.
  std::vector<ZRKBaseUnknown*> elements;
  // Listed from the root to the leaf, so Section capture is third of four and Front view is the
  // leaf.
  for (const char* name : {"Bracket", "Front annotations", "Section capture", "Front view"})
    elements.push_back(Part().Find(name));
  auto* editor = new ZRKFrmEditor("Bracket");
  editor->SetCurrentPath(ZRKPathElement(elements));
  Frame().SetCurrentEditor(editor);
  // Gives up the reference from new once the frame has the editor.
  editor->Release();
  ZRKTPSClippingPlaneHeader* header = NewHeader();
  ASSERT_EQ(ApplyPathTo(header, "Front capture"), S_OK);
  ZRKAnnotationSession::ClearClippingPlaneCalls();

  Frame().BuildToolbar();
  // A search further up the path would find the unclipped Section capture and record
  // "SetClippingPlaneState(0,1,0)" before this call.
  EXPECT_EQ(ClippingCalls(), std::vector<std::string>{"GetClippingPlaneState()"});

  ZRKAnnotationSession::ClearClippingPlaneCalls();
  header->SetCheck(1, 1);
  // Switching on activates first, then sets the state, then updates the display, using the set and
  // capture taken from the applied path.
  const std::vector<std::string> switchOn = {
      "ActivateClippingPlane() set=Front annotations capture=Front capture transformation",
      "SetClippingPlaneState(1,0,0) set=Front annotations capture=Front capture",
      "UpdateClippingPlaneDisplay(0,0) set=Front annotations"};
  EXPECT_EQ(ClippingCalls(), switchOn);
  // The capture higher up in the editor's path is not touched, although the plane has just been
  // switched on.
  EXPECT_EQ(CaptureClipping("Section capture"), 0);
}

}  // namespace
}  // namespace zrktest
