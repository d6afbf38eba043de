/*
 * Keeps a window's name and a reference to its viewer, which may be null, until the window is
 * destroyed.
 */
#include "ZRKFrmWindow.h"

#include "ZRKViewer.h"
#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKFrmWindow, ZRKBaseUnknown)

ZRKFrmWindow::ZRKFrmWindow(const ZRKString& name, ZRKViewer* viewer) : name_(name), viewer_(viewer) {
  if (viewer_) viewer_->AddRef();
}

ZRKFrmWindow::~ZRKFrmWindow() {
  if (viewer_) viewer_->Release();
}
