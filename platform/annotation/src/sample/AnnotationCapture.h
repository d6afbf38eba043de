// A capture of an annotation set: its clipping flag and whether its display is shown.
#pragma once

#include "ZRKIGWMCapture.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "objects/InterfaceObject.h"
#include "sample/SetMember.h"

namespace zrkannotation {

// Both interfaces share the one reference count and QueryInterface of InterfaceObject, so a caller
// holding either can reach the other, and a reference taken through one may be released through
// the other.
class AnnotationCapture final : public InterfaceObject<ZRKIGWMCapture, ZRKIGWMCaptureDisplay>,
                                public SetMember {
 public:
  AnnotationCapture(AnnotationSet* set, const ZRKString& name, bool clippingActive);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  HRESULT GetOwningSet(ZRKBaseUnknown** set) override;
  HRESULT SetClippingActive(unsigned char active) override;
  HRESULT GetClippingActive(unsigned char& active) override;
  ZRKString GetCaptureName() override;

  HRESULT DisplayCapture() override;
  unsigned char IsDisplayed() override;

 private:
  ~AnnotationCapture() override = default;

  ZRKString name_;
  // A byte and not a bool because the ZRKIGWMCapture accessors pass it unchanged in both
  // directions.
  unsigned char clippingActive_;
  bool displayed_ = false;
};

}  // namespace zrkannotation
