// What the objects of an annotation set share: they know their set and hold a reference on it.
// The set holds nothing of them, so no cycle keeps either alive.
#pragma once

#include "IUnknown.h"

class ZRKBaseUnknown;

namespace zrkannotation {

class AnnotationSet;

class SetMember {
 public:
  SetMember(const SetMember&) = delete;
  SetMember& operator=(const SetMember&) = delete;

 protected:
  // set must not be null.
  explicit SetMember(AnnotationSet* set);
  ~SetMember();

  // The set with one reference for the caller; E_INVALIDARG for a null out.
  HRESULT HandOutSet(ZRKBaseUnknown** out) const;
  HRESULT HandOutSet(IUnknown** out) const;

 private:
  ZRKBaseUnknown* AcquireSet() const;

  AnnotationSet* set_;
};

}  // namespace zrkannotation
