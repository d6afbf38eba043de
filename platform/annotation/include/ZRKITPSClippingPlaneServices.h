// The clipping-plane services (component 35): the clipping plane of annotation captures.
#pragma once

#include "IUnknown.h"

class ZRKIGWMCapture;
class ZRKIGWMSet;
class ZRKMathTransformation;
class ZRKPathElement;

// The interface's id.
constexpr IID IID_ZRKITPSClippingPlaneServices = {
    0x2C8D5E14, 0x3A77, 0x4F19, {0xB0, 0x6E, 0x51, 0xC2, 0x0D, 0x88, 0x3F, 0x9A}};

class ZRKITPSClippingPlaneServices : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITPSClippingPlaneServices; }

  // Switches the clipping plane on or off; on, a non-null set or capture replaces the one held.
  // The set and capture are identities: no reference is taken.
  virtual HRESULT SetClippingPlaneState(unsigned char on, unsigned char fromCapture, ZRKIGWMSet* set,
                                        ZRKIGWMCapture* capture, unsigned char option) = 0;
  // on: non-zero while the clipping plane is on.
  virtual HRESULT GetClippingPlaneState(unsigned char& on) = 0;
  // Switching off needs nothing but the services' own state: they know what they activated.
  virtual HRESULT DeactivateClippingPlane() = 0;
  // The clipping state of the current capture; option is reserved.
  virtual HRESULT SetCaptureClippingState(unsigned char state, int option) = 0;
  // Redraws the clipping plane of set; option is reserved.
  virtual HRESULT UpdateClippingPlaneDisplay(unsigned char fromCapture, ZRKIGWMSet* set, int option) = 0;
  // Switches the clipping plane on for set and capture (identities, no reference taken); the
  // services keep their own copy of transformation, which may be null.
  virtual HRESULT ActivateClippingPlane(ZRKIGWMSet* set, ZRKIGWMCapture* capture,
                                        ZRKMathTransformation* transformation) = 0;
  // Clips what path leads to; E_INVALIDARG for a null path.
  virtual HRESULT ApplyClippingPlaneToPath(ZRKPathElement* path) = 0;

 protected:
  ~ZRKITPSClippingPlaneServices() = default;
};
