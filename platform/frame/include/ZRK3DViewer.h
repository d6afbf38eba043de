// A 3D viewer, which can show a clipping plane.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKViewer.h"

class ZRK_FRAME_API ZRK3DViewer : public ZRKViewer {
 public:
  ZRK3DViewer();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  void RemoveClippingPlane();
  void SetClippingPlaneShown(bool shown) { clippingPlaneShown_ = shown; }
  bool IsClippingPlaneShown() const { return clippingPlaneShown_; }
  int GetRemoveClippingPlaneCount() const { return removals_; }

 protected:
  ~ZRK3DViewer() override;

 private:
  bool clippingPlaneShown_ = false;
  int removals_ = 0;
};
