// The clipping-plane services (component 35). Every object works on the one clipping plane of
// the process and records each call it receives, arguments as given, in the session.
#pragma once

#include "ZRKITPSClippingPlaneServices.h"
#include "objects/InterfaceObject.h"

namespace zrkannotation {

class ClippingPlaneServices final : public InterfaceObject<ZRKITPSClippingPlaneServices> {
 public:
  ClippingPlaneServices() = default;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  HRESULT SetClippingPlaneState(unsigned char on, unsigned char fromCapture, ZRKIGWMSet* set,
                                ZRKIGWMCapture* capture, unsigned char option) override;
  HRESULT GetClippingPlaneState(unsigned char& on) override;
  HRESULT DeactivateClippingPlane() override;
  HRESULT SetCaptureClippingState(unsigned char state, int option) override;
  HRESULT UpdateClippingPlaneDisplay(unsigned char fromCapture, ZRKIGWMSet* set, int option) override;
  HRESULT ActivateClippingPlane(ZRKIGWMSet* set, ZRKIGWMCapture* capture,
                                ZRKMathTransformation* transformation) override;
  HRESULT ApplyClippingPlaneToPath(ZRKPathElement* path) override;

 private:
  ~ClippingPlaneServices() override = default;
};

}  // namespace zrkannotation
