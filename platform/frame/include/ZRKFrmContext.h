// The frame's context: the current workbench and workshop. There is none until a host or a test
// sets one through ZRKFrame.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKFrmContext {
 public:
  // Borrowed; null when there is no context.
  static ZRKFrmContext* GetContext();

  // Empty when no workbench is set.
  ZRKString GetWorkbenchName() const;
  // Empty when no workshop is set.
  ZRKString GetWorkshopName() const;

 private:
  friend class ZRKFrame;
  ZRKFrmContext() = default;
  ZRKString workbench_;
  ZRKString workshop_;
};
