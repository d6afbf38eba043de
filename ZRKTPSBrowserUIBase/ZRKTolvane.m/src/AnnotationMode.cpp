/*
 * Creates an annotation mode component and passes the raw pointer to a handle that adopts its
 * reference.
 */
#include "AnnotationMode.h"

#include "ZRKAnnotationComponents.h"

namespace zrktolvane {

AnnotationMode_var InstantiateAnnotationMode() {
  void* component = nullptr;
  ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &component);
  return AnnotationMode_var::Adopt(static_cast<ZRKIGWMAnnotationMode*>(component));
}

}  // namespace zrktolvane
