/*
 * Pairs one AddRef at construction with one Release at destruction, so a member's set lives at
 * least as long as the member.
 */
#include "sample/SetMember.h"

#include "sample/AnnotationSet.h"

namespace zrkannotation {

SetMember::SetMember(AnnotationSet* set) : set_(set) { set_->AddRef(); }

SetMember::~SetMember() { set_->Release(); }

ZRKBaseUnknown* SetMember::AcquireSet() const {
  set_->AddRef();
  return set_;
}

HRESULT SetMember::HandOutSet(ZRKBaseUnknown** out) const {
  // Checked before AcquireSet, so a refused call leaves the reference count unchanged.
  if (!out) return E_INVALIDARG;
  *out = AcquireSet();
  return S_OK;
}

HRESULT SetMember::HandOutSet(IUnknown** out) const {
  if (!out) return E_INVALIDARG;
  *out = AcquireSet();
  return S_OK;
}

}  // namespace zrkannotation
