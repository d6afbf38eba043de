/*
 * Drawing at this level does nothing but count the calls.
 */
#include "ZRKViewer.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKViewer, ZRKBaseUnknown)

ZRKViewer::ZRKViewer() = default;

ZRKViewer::~ZRKViewer() = default;

void ZRKViewer::Draw() { ++draws_; }
