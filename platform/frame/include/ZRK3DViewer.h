// A 3D viewer, which can show a clipping plane.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKViewer.h"

class ZRK_FRAME_API ZRK3DViewer : public ZRKViewer {
 public:
  ZRK3DViewer();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Hides the clipping plane and counts the removal.
  void RemoveClippingPlane();
  // Whether the clipping plane is shown.
  void SetClippingPlaneShown(bool shown) { clippingPlaneShown_ = shown; }
  // False until shown, and after RemoveClippingPlane.
  bool IsClippingPlaneShown() const { return clippingPlaneShown_; }
  // How many times RemoveClippingPlane ran, for tests.
  int GetRemoveClippingPlaneCount() const { return removals_; }

 protected:
  ~ZRK3DViewer() override;

 private:
  bool clippingPlaneShown_ = false;
  int removals_ = 0;
};
