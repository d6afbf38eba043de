// The record facility: capture and replay of sessions.
#pragma once

#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKRecord {
 public:
  // Borrowed; null while the facility is off.
  static ZRKRecord* GetMain();
  int IsCapture() const;
  int IsReplay() const;

 private:
  friend class ZRKFrame;
  ZRKRecord() = default;
  bool capture_ = false;
  bool replay_ = false;
};
