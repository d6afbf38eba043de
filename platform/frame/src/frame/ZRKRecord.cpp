/*
 * Answers the current frame's record only while capture or replay is on, so null from GetMain also
 * means that neither is.
 */
#include "ZRKRecord.h"

#include "frame/FrameImpl.h"

ZRKRecord* ZRKRecord::GetMain() {
  auto* frame = ZRKFrameAccess::CurrentState();
  if (!frame) return nullptr;
  ZRKRecord* record = frame->record.get();
  return record->capture_ || record->replay_ ? record : nullptr;
}

int ZRKRecord::IsCapture() const { return capture_ ? 1 : 0; }

int ZRKRecord::IsReplay() const { return replay_ ? 1 : 0; }
