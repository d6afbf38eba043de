// Commands on the capture of the current path: display it, display it and make it current, and
// remove its clipping plane.
#include "DfcBaseCommand.h"

#include "ZRK3DViewer.h"
#include "ZRKDictionary.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmLayout.h"
#include "ZRKFrmWindow.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkdfcbase {

namespace {

using ZRKIGWMCaptureDisplay_var = ZRKInterfaceHandle<ZRKIGWMCaptureDisplay>;

// The capture of the current path shown in the viewer; null when the path holds none.
ZRKBaseUnknown* DisplayCurrentCapture() {
  // The search runs from the leaf of the current path to its root, so of two nested elements that
  // answer, the one nearer the leaf is displayed. The returned pointer is borrowed from the path:
  // neither this function nor its callers release it.
  ZRKBaseUnknown* capture = CurrentElementAnswering(IID_ZRKIGWMCaptureDisplay);
  const ZRKIGWMCaptureDisplay_var display(capture);
  if (display) display->DisplayCapture();
  return capture;
}

class CaptureDisplayCmd : public DfcBaseCommand {
 public:
  CaptureDisplayCmd() : DfcBaseCommand("ZRKTPSCmdCaptureDisplay") {}

 private:
  void Run() override {
    ZRKBaseUnknown* capture = DisplayCurrentCapture();
    Say(capture ? "displayed capture " + CaptureName(capture) : "no capture in the current path");
  }
};

class DisplayAndSetCurrentCaptureCmd : public DfcBaseCommand {
 public:
  DisplayAndSetCurrentCaptureCmd() : DfcBaseCommand("ZRKTPSCmdDisplayAndSetCurrentCapture") {}

 private:
  void Run() override {
    ZRKBaseUnknown* capture = DisplayCurrentCapture();
    if (!capture) return Say("no capture in the current path");
    const ZRKIGWMCapture_var handle(capture);
    ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
    // Looks the capture up by name in the attached document rather than reusing the editor's path.
    // The result stays null without a document or when the element does not answer ZRKIGWMCapture.
    ZRKPathElement* path =
        Document() && handle ? Document()->PathTo(handle->GetCaptureName().str()) : nullptr;
    // The capture is already on display by now, so the message reports the half that worked as
    // well as the half that did not.
    if (!editor || !path)
      return Say("displayed capture " + CaptureName(capture) + ", but cannot make it current");
    editor->SetCurrentPath(*path);
    // PathTo hands over a reference that this method must give back, but only after SetCurrentPath
    // has read the path.
    path->Release();
    Say("displayed capture " + CaptureName(capture) + " and made it the current object");
  }
};

class RemoveClipPlaneCmd : public DfcBaseCommand {
 public:
  RemoveClipPlaneCmd() : DfcBaseCommand("ZRKTPSCmdRemoveClipPlane") {}

 private:
  void Run() override {
    ZRKBaseUnknown* capture = CurrentElementAnswering(IID_ZRKIGWMCapture);
    const ZRKIGWMCapture_var handle(capture);
    if (handle) handle->SetClippingActive(0);
    const ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
    // Layout, window and viewer may each be missing, and a viewer of another class makes the cast
    // give null. The capture's own clipping is switched off before this and does not depend on it.
    const ZRKFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    ZRK3DViewer* viewer = window ? ZRKSysDynamicCast<ZRK3DViewer>(window->GetViewer()) : nullptr;
    if (viewer) {
      viewer->RemoveClippingPlane();
      // Draw follows the removal so that the picture shows the view without its plane.
      viewer->Draw();
    }
    // Both halves are reported separately: with neither a capture nor a viewer the line reads "no
    // capture in the current path, no 3D viewer".
    Say(std::string(handle ? "clipping of capture " + CaptureName(capture) + " off"
                           : "no capture in the current path") +
        (viewer ? ", plane removed from the viewer" : ", no 3D viewer"));
  }
};

// These objects pair a command name with its factory when the module's static data is initialised.
// The same name is passed to DfcBaseCommand by the class, and Say prints that one, so the two
// strings have to stay equal.
const ZRKFillDictionary captureDisplayEntry("ZRKTPSCmdCaptureDisplay", &CreateCommand<CaptureDisplayCmd>);
const ZRKFillDictionary displayAndSetCurrentCaptureEntry("ZRKTPSCmdDisplayAndSetCurrentCapture",
                                                         &CreateCommand<DisplayAndSetCurrentCaptureCmd>);
const ZRKFillDictionary removeClipPlaneEntry("ZRKTPSCmdRemoveClipPlane", &CreateCommand<RemoveClipPlaneCmd>);

}  // namespace

}  // namespace zrkdfcbase
