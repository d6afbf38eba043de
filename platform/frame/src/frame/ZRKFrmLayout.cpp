/*
 * Finds the layout of the current frame and answers its window without adding a reference.
 */
#include "ZRKFrmLayout.h"

#include "frame/FrameImpl.h"

ZRKFrmLayout* ZRKFrmLayout::GetCurrentLayout() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? frame->layout.get() : nullptr;
}

ZRKFrmWindow* ZRKFrmLayout::GetCurrentWindow() const { return window_; }
