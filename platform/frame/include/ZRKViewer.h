// A viewer of a window. Kind queries tell 3D viewers from others.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKViewer : public ZRKBaseUnknown {
 public:
  ZRKViewer();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Redraws the scene.
  virtual void Draw();
  // How many times Draw ran, for tests.
  int GetDrawCount() const { return draws_; }

 protected:
  ~ZRKViewer() override;

 private:
  int draws_ = 0;
};
