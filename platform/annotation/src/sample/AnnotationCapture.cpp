/*
 * Keeps a capture's name, clipping flag and displayed flag in plain members, and leaves the owning
 * set to SetMember. The setters change this object alone: they tell neither the set nor its other
 * captures, so two captures of one set can be displayed at once.
 */
#include "sample/AnnotationCapture.h"

#include "objects/AnnotationMetaClass.h"

namespace zrkannotation {

AnnotationCapture::AnnotationCapture(AnnotationSet* set, const ZRKString& name, bool clippingActive)
    : SetMember(set), name_(name), clippingActive_(clippingActive ? 1 : 0) {}

ZRKMetaClass* AnnotationCapture::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* AnnotationCapture::MetaObject() {
  return AnnotationMetaClass("AnnotationCapture", ZRKBaseUnknown::MetaObject());
}

HRESULT AnnotationCapture::GetOwningSet(ZRKBaseUnknown** set) { return HandOutSet(set); }

HRESULT AnnotationCapture::SetClippingActive(unsigned char active) {
  // Stored as given, not reduced to 0 or 1 as in the constructor: after a call with 7,
  // GetClippingActive yields 7.
  clippingActive_ = active;
  return S_OK;
}

HRESULT AnnotationCapture::GetClippingActive(unsigned char& active) {
  active = clippingActive_;
  return S_OK;
}

ZRKString AnnotationCapture::GetCaptureName() { return name_; }

HRESULT AnnotationCapture::DisplayCapture() {
  // Nothing in this class sets the flag back, so a capture once displayed stays so.
  displayed_ = true;
  return S_OK;
}

unsigned char AnnotationCapture::IsDisplayed() { return displayed_ ? 1 : 0; }

}  // namespace zrkannotation
