/*
 * Prepares the sample part, editor and window for the toggle tests and turns recorded
 * clipping-plane calls into text that can be compared. SetUp makes the part that the other helpers
 * draw on, and TearDown gives it up before the frame. The call record belongs to the session and
 * is shared, so helpers that switch or apply also add to it or clear it.
 */
#include "ToggleFixture.h"

#include "AssertionText.h"
#include "ZRKAnnotationSession.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmWindow.h"
#include "ZRKPathElement.h"
#include "ZRKSysLog.h"
#include "ZRKTPSClippingPlaneHeader.h"
#include "ZRKViewer.h"

#include <algorithm>

namespace toggles {
namespace {

// Parts that the call lacks are left out, so a call with values 1, 0, 0 and only a set gives
// "Operation(1,0,0) set=Name".
std::string Describe(const ZRKClippingPlaneCall& call) {
  std::string text = call.operation + "(";
  for (std::size_t i = 0; i < call.values.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(call.values[i]);
  }
  text += ")";
  if (call.set) text += " set=" + call.set->GetSetName().str();
  if (call.capture) text += " capture=" + call.capture->GetCaptureName().str();
  if (call.hadTransformation) text += " transformation";
  if (call.hadPath) text += " path";
  return text;
}

}  // namespace

void ToggleTest::SetUp() { part_ = std::make_unique<ZRKSampleAnnotatedPart>(); }

void ToggleTest::TearDown() {
  part_.reset();
  // Shutting the frame down destroys the headers, which release the commands they hold.
  ShutDownFrame();
  // Checked after the shutdown because a header may rightly hold a command until it is destroyed;
  // one still alive here has leaked.
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
}

void ToggleTest::OpenEditorAt(const char* name) {
  ZRKFrmEditor* editor = part_->OpenEditor(name);
  ASSERT_NE(editor, nullptr) << name;
  Frame().SetCurrentEditor(editor);
  editor->Release();
}

void ToggleTest::ShowInWindow(ZRKViewer* viewer) {
  auto* window = new ZRKFrmWindow("Toggles", viewer);
  if (viewer) viewer->Release();
  Frame().SetCurrentWindow(window);
  window->Release();
}

int ToggleTest::PointerAssertions(const char* source) {
  int count = 0;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    count += zrktest::IsAssertionMessage(entry.message, zrktest::kPointerKind, "", source) ? 1 : 0;
  return count;
}

std::vector<std::string> ToggleTest::ClippingCalls() {
  std::vector<std::string> calls;
  for (const ZRKClippingPlaneCall& call : ZRKAnnotationSession::ClippingPlaneCalls())
    calls.push_back(Describe(call));
  return calls;
}

ZRKTPSClippingPlaneHeader* ClippingPlaneTest::NewHeader() {
  return new ZRKTPSClippingPlaneHeader("ZRKTPSClippingPlaneHdr", 2);
}

HRESULT ClippingPlaneTest::ApplyPathTo(ZRKTPSClippingPlaneHeader* header, const char* name) {
  if (!name) return header->ApplyClippingPlaneToCapture(nullptr);
  ZRKPathElement* path = Part().PathTo(name);
  EXPECT_NE(path, nullptr) << name;
  const long long callsBefore = ZRKAnnotationSession::ClippingPlaneCallCount();
  const HRESULT result = header->ApplyClippingPlaneToCapture(path);
  const std::vector<ZRKClippingPlaneCall>& calls = ZRKAnnotationSession::ClippingPlaneCalls();
  const auto made = static_cast<std::size_t>(ZRKAnnotationSession::ClippingPlaneCallCount() - callsBefore);
  // Looks only at the calls this apply added: with 5 recorded and 2 made, it starts at index 3.
  // The min keeps the unsigned subtraction from wrapping if the record holds fewer calls than were
  // made.
  for (std::size_t i = calls.size() - std::min(made, calls.size()); i < calls.size(); ++i) {
    if (calls[i].operation == "ApplyClippingPlaneToPath") {
      EXPECT_EQ(calls[i].path, path) << "the path given";
    }
  }
  if (path) path->Release();
  return result;
}

// Asking changes the state: the header is left switched on and the record holds the calls of this
// switch.
std::string ClippingPlaneTest::HeldForActivation(ZRKTPSClippingPlaneHeader* header) {
  ZRKAnnotationSession::ClearClippingPlaneCalls();
  header->SetCheck(1, 1);
  const std::vector<std::string> calls = ClippingCalls();
  return calls.empty() ? std::string("no call") : calls.front();
}

int ClippingPlaneTest::CaptureClipping(const char* name) {
  const ZRKIGWMCapture_var capture = Capture(name);
  EXPECT_TRUE(capture) << name;
  // Stays 0 when the name is no capture, after the failed expectation has reported it.
  unsigned char active = 0;
  if (capture) capture->GetClippingActive(active);
  return active;
}

}  // namespace toggles
