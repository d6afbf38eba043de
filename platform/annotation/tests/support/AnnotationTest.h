// The fixture of the annotation services' tests: a fresh session for each test, and a check that
// every object the test made is gone when it ends.
//
// Meta-classes are drawn from the object allocator and live for the process, so the suite first
// makes every object kind once; from then on a test's live objects are its own.
#pragma once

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

namespace annotation_test {

inline void ReleaseUnknown(void* object) {
  if (object) static_cast<IUnknown*>(object)->Release();
}

// Asks a kind query of the object behind an interface, which makes its class's meta-class.
inline void AskKind(IUnknown* object) {
  void* base = nullptr;
  if (object && SUCCEEDED(object->QueryInterface(CLSID_ZRKBaseUnknown, &base)))
    static_cast<ZRKBaseUnknown*>(base)->IsAKindOf("ZRKBaseUnknown");
  ReleaseUnknown(base);
}

// Every kind of object once, with every interface and kind query asked.
inline void MakeEveryKindOnce() {
  ZRKSampleAnnotatedPart part;
  for (const auto& [name, kind] : part.Objects()) {
    ZRKBaseUnknown* object = part.Find(name);
    object->IsAKindOf("ZRKBaseUnknown");
    for (const IID& iid :
         {IID_ZRKIGWMSet, IID_ZRKIGWMCapture, IID_ZRKIGWMCaptureDisplay, IID_ZRKITPSView, IID_ZRKITPS}) {
      void* out = nullptr;
      object->QueryInterface(iid, &out);
      ReleaseUnknown(out);
    }
    if (ZRKFrmEditor* editor = part.OpenEditor(name)) {
      editor->IsAKindOf("ZRKBaseUnknown");
      editor->GetCurrentPath().IsAKindOf("ZRKBaseUnknown");
      editor->Release();
    }
  }
  void* services = nullptr;
  ZRKTPSInstantiateComponentBase(ZRKTPSClippingPlaneServicesComponent, &services);
  AskKind(static_cast<IUnknown*>(services));
  ReleaseUnknown(services);
  void* mode = nullptr;
  ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &mode);
  AskKind(static_cast<IUnknown*>(mode));
  ReleaseUnknown(mode);
}

class LiveObjectBalance {
 public:
  LiveObjectBalance() : start_(ZRKObjectAllocator::LiveObjects()) {}
  ~LiveObjectBalance() { EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), start_) << "objects left alive"; }

 private:
  long start_;
};

class AnnotationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MakeEveryKindOnce(); }

  AnnotationTest() { ZRKAnnotationSession::Reset(); }
  ~AnnotationTest() override { ZRKAnnotationSession::Reset(); }

 private:
  // A member of the base: checked once every member of a derived fixture is gone.
  LiveObjectBalance balance_;
};

}  // namespace annotation_test
