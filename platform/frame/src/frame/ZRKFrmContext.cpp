/*
 * Hands out the current frame's context, which the frame owns, and copies of the workbench and
 * workshop names in it.
 */
#include "ZRKFrmContext.h"

#include "frame/FrameImpl.h"

ZRKFrmContext* ZRKFrmContext::GetContext() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? frame->context.get() : nullptr;
}

ZRKString ZRKFrmContext::GetWorkbenchName() const { return workbench_; }

ZRKString ZRKFrmContext::GetWorkshopName() const { return workshop_; }
