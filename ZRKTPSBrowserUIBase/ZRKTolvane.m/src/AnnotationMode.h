// The annotation mode component, asked for the modes the module's behaviour depends on.
#pragma once

#include "ZRKBaseUnknown_var.h"
#include "ZRKIGWMAnnotationMode.h"

namespace zrktolvane {

using AnnotationMode_var = ZRKInterfaceHandle<ZRKIGWMAnnotationMode>;

// A component made for one query and released by its handle; null when it cannot be made. The
// modes can be switched at any time, so each query asks a new one. result, when given, takes the
// instantiation's result code, for a caller that does not take a component from a failure.
AnnotationMode_var InstantiateAnnotationMode(HRESULT* result = nullptr);

}  // namespace zrktolvane
