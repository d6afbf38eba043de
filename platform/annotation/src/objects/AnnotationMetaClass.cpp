/*
 * Obtains a class's implementation meta-class by name from fct_RetrieveMetaObject, filling in the
 * framework name and class type that the callers share.
 */
#include "objects/AnnotationMetaClass.h"

#include "ZRKMetaClass.h"

namespace zrkannotation {

ZRKMetaClass* AnnotationMetaClass(const char* className, ZRKMetaClass* parent) {
  return fct_RetrieveMetaObject(className, ZRKTypeOfClassImplementation, parent, "ZRKnull",
                                kAnnotationFramework);
}

}  // namespace zrkannotation
