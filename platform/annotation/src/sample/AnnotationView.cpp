/*
 * Implements a view whose only state is its set, kept and handed out by SetMember; its meta-class
 * sits directly under ZRKBaseUnknown's.
 */
#include "sample/AnnotationView.h"

#include "objects/AnnotationMetaClass.h"

namespace zrkannotation {

AnnotationView::AnnotationView(AnnotationSet* set) : SetMember(set) {}

ZRKMetaClass* AnnotationView::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* AnnotationView::MetaObject() {
  return AnnotationMetaClass("AnnotationView", ZRKBaseUnknown::MetaObject());
}

HRESULT AnnotationView::GetOwningSet(IUnknown** set) { return HandOutSet(set); }

}  // namespace zrkannotation
