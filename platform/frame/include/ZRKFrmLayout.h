// The layout of the frame's windows.
#pragma once

#include "ZRKFrameExport.h"

class ZRKFrmWindow;

class ZRK_FRAME_API ZRKFrmLayout {
 public:
  // Borrowed; null when the frame has no layout.
  static ZRKFrmLayout* GetCurrentLayout();
  // Borrowed; null when no window is current.
  ZRKFrmWindow* GetCurrentWindow() const;

 private:
  friend class ZRKFrame;
  ZRKFrmLayout() = default;
  ZRKFrmWindow* window_ = nullptr;
};
