// The frame's context: the current workbench and workshop. There is none until a host or a test
// sets one through ZRKFrame.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKFrmContext {
 public:
  // Borrowed; null when there is no context.
  static ZRKFrmContext* GetContext();

  ZRKString GetWorkbenchName() const;
  ZRKString GetWorkshopName() const;

 private:
  friend class ZRKFrame;
  ZRKFrmContext() = default;
  ZRKString workbench_;
  ZRKString workshop_;
};
