/*
 * Ties an annotation to its set through SetMember, which takes one reference at construction and
 * answers GetOwningSet with a further one for the caller.
 */
#include "sample/Annotation.h"

#include "objects/AnnotationMetaClass.h"

namespace zrkannotation {

Annotation::Annotation(AnnotationSet* set) : SetMember(set) {}

ZRKMetaClass* Annotation::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* Annotation::MetaObject() {
  return AnnotationMetaClass("Annotation", ZRKBaseUnknown::MetaObject());
}

HRESULT Annotation::GetOwningSet(IUnknown** set) { return HandOutSet(set); }

}  // namespace zrkannotation
