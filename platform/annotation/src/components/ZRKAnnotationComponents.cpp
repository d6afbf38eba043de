#include "ZRKAnnotationComponents.h"

#include "components/AnnotationModeComponent.h"
#include "components/ClippingPlaneServices.h"
#include "session/SessionState.h"

namespace {

// A new Component handed out as its Interface, or E_FAIL with *out untouched when the component
// is made unavailable or cannot be allocated; E_FAIL with *out filled while it is told to fail so.
template <class Component, class Interface>
HRESULT Instantiate(int number, void** out) {
  const zrkannotation::SessionState& session = zrkannotation::Session();
  if (session.unavailableComponents.contains(number)) return E_FAIL;
  auto* component = new Component;
  if (!component) return E_FAIL;
  *out = static_cast<Interface*>(component);
  return session.componentsFailingFilled.contains(number) ? E_FAIL : S_OK;
}

}  // namespace

HRESULT ZRKTPSInstantiateComponentBase(ZRKTPSComponent component, void** out) {
  if (!out) return E_INVALIDARG;
  if (component == ZRKTPSClippingPlaneServicesComponent)
    return Instantiate<zrkannotation::ClippingPlaneServices, ZRKITPSClippingPlaneServices>(component, out);
  return E_FAIL;
}

HRESULT ZRKGWMInstantiateComponentBase(ZRKGWMComponent component, void** out) {
  if (!out) return E_INVALIDARG;
  if (component == ZRKGWMAnnotationModeComponent)
    return Instantiate<zrkannotation::AnnotationModeComponent, ZRKIGWMAnnotationMode>(component, out);
  return E_FAIL;
}
