#include "AnnotationMode.h"

#include "ZRKAnnotationComponents.h"

namespace zrktolvane {

AnnotationMode_var InstantiateAnnotationMode(HRESULT* result) {
  void* component = nullptr;
  const HRESULT instantiated = ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &component);
  if (result) *result = instantiated;
  // Adopted whatever the result, so that a component handed out with a failure is released too.
  return AnnotationMode_var::Adopt(static_cast<ZRKIGWMAnnotationMode*>(component));
}

}  // namespace zrktolvane
