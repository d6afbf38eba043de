// The record facility: capture and replay of sessions.
#pragma once

#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKRecord {
 public:
  // Borrowed; null while the facility is off.
  static ZRKRecord* GetMain();
  // 1 while sessions are captured, else 0.
  int IsCapture() const;
  // 1 while a session is replayed, else 0.
  int IsReplay() const;

 private:
  friend class ZRKFrame;
  ZRKRecord() = default;
  bool capture_ = false;
  bool replay_ = false;
};
