/*
 * Stores the name and placement a part is built with and declares its meta-class directly under
 * ZRKBaseUnknown's, because InterfaceObject has none of its own.
 */
#include "sample/AnnotatedPart.h"

#include "objects/AnnotationMetaClass.h"

namespace zrkannotation {

AnnotatedPart::AnnotatedPart(const ZRKString& name, const ZRKMathTransformation& placement)
    : name_(name), placement_(placement) {}

ZRKMetaClass* AnnotatedPart::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* AnnotatedPart::MetaObject() {
  return AnnotationMetaClass("AnnotatedPart", ZRKBaseUnknown::MetaObject());
}

}  // namespace zrkannotation
