// The fixture of the annotation services' tests.
#pragma once

#include "FrameTest.h"

#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKFrmEditor.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKObjectAllocator.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

namespace zrktest {

inline void ReleaseUnknown(void* object) {
  if (object) static_cast<IUnknown*>(object)->Release();
}

// A fresh frame and annotation session for each test, and a check that every object the test
// made is gone when it ends.
class AnnotationTest : public zrktest::FrameTest {
 protected:
  AnnotationTest() { ZRKAnnotationSession::Reset(); }
  ~AnnotationTest() override { ZRKAnnotationSession::Reset(); }
};

}  // namespace zrktest
