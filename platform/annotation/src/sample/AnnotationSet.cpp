/*
 * Implements the named set and the way back from any COM interface pointer to the C++ object
 * behind it.
 */
#include "sample/AnnotationSet.h"

#include "objects/AnnotationMetaClass.h"

namespace zrkannotation {

AnnotationSet::AnnotationSet(const ZRKString& name, bool displayEnabled)
    : name_(name), displayEnabled_(displayEnabled) {}

ZRKMetaClass* AnnotationSet::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* AnnotationSet::MetaObject() {
  return AnnotationMetaClass("AnnotationSet", ZRKBaseUnknown::MetaObject());
}

AnnotationSet* AnnotationSet::FromInterface(IUnknown* object) {
  void* base = nullptr;
  // The interface pointer may address a subobject, so it cannot be cast directly. Asking for
  // CLSID_ZRKBaseUnknown yields the object itself, which makes the static_cast from void* below
  // valid.
  if (!object || FAILED(object->QueryInterface(CLSID_ZRKBaseUnknown, &base)) || !base) return nullptr;
  auto* baseUnknown = static_cast<ZRKBaseUnknown*>(base);
  auto* set = ZRKSysDynamicCast<AnnotationSet>(baseUnknown);
  // The caller's own reference keeps the set alive.
  baseUnknown->Release();
  return set;
}

ZRKString AnnotationSet::GetSetName() { return name_; }

}  // namespace zrkannotation
