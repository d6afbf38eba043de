/*
 * Removing the clipping plane clears a flag and counts the call, even when none was shown.
 */
#include "ZRK3DViewer.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRK3DViewer, ZRKViewer)

ZRK3DViewer::ZRK3DViewer() = default;

ZRK3DViewer::~ZRK3DViewer() = default;

void ZRK3DViewer::RemoveClippingPlane() {
  clippingPlaneShown_ = false;
  ++removals_;
}
