// Component instantiation by number. Each call makes a new component object and puts it in *out
// with one reference for the caller; *out stays null when the component is unavailable.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKTypes.h"

// The components of the annotation browser instantiated by number (ZRKTPSInstantiateComponentBase).
enum ZRKTPSComponent {
  ZRKTPSClippingPlaneServicesComponent = 35,  // a ZRKITPSClippingPlaneServices
};

// The components of the annotation services instantiated by number (ZRKGWMInstantiateComponentBase).
enum ZRKGWMComponent {
  ZRKGWMAnnotationModeComponent = 62,  // a ZRKIGWMAnnotationMode
};

// S_OK and *out filled, or E_FAIL with *out untouched (unknown or unavailable component, or a
// failed allocation). A null out gives E_INVALIDARG.
ZRK_ANNOTATION_API HRESULT ZRKTPSInstantiateComponentBase(ZRKTPSComponent component, void** out);
// As ZRKTPSInstantiateComponentBase, for the components of the annotation services.
ZRK_ANNOTATION_API HRESULT ZRKGWMInstantiateComponentBase(ZRKGWMComponent component, void** out);
