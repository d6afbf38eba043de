// The clipping-plane services (component 35): the clipping plane of annotation captures.
#pragma once

#include "IUnknown.h"

class ZRKIGWMCapture;
class ZRKIGWMSet;
class ZRKMathTransformation;
class ZRKPathElement;

constexpr IID IID_ZRKITPSClippingPlaneServices = {
    0x2C8D5E14, 0x3A77, 0x4F19, {0xB0, 0x6E, 0x51, 0xC2, 0x0D, 0x88, 0x3F, 0x9A}};

class ZRKITPSClippingPlaneServices : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITPSClippingPlaneServices; }

  virtual HRESULT SetClippingPlaneState(unsigned char on, unsigned char fromCapture, ZRKIGWMSet* set,
                                        ZRKIGWMCapture* capture, unsigned char option) = 0;
  // on: non-zero while the clipping plane is on.
  virtual HRESULT GetClippingPlaneState(unsigned char& on) = 0;
  // Switching off needs nothing but the services' own state: they know what they activated.
  virtual HRESULT DeactivateClippingPlane() = 0;
  virtual HRESULT SetCaptureClippingState(unsigned char state, int option) = 0;
  virtual HRESULT UpdateClippingPlaneDisplay(unsigned char fromCapture, ZRKIGWMSet* set, int option) = 0;
  virtual HRESULT ActivateClippingPlane(ZRKIGWMSet* set, ZRKIGWMCapture* capture,
                                        ZRKMathTransformation* transformation) = 0;
  virtual HRESULT ApplyClippingPlaneToPath(ZRKPathElement* path) = 0;

 protected:
  ~ZRKITPSClippingPlaneServices() = default;
};
