// The annotation interfaces the module reaches through typed handles (ZRKIGWMSet_var and the
// like): their meta-classes are declared in the dictionary when the module loads, so that the
// handles can be filled.
#pragma once

#include "ZRKTolvaneExport.h"

class ZRKMetaClass;

namespace zrktolvane {

// Each builds and declares its interface's meta-class on the first call and returns the same
// one on every later call; null while it cannot be allocated.
ZRKMetaClass* ZRKITPSViewMetaObject();
ZRKMetaClass* ZRKITPSMetaObject();
ZRKMetaClass* ZRKIGWMSetMetaObject();
ZRKMetaClass* ZRKIGWMCaptureMetaObject();

}  // namespace zrktolvane

// Lets other modules tell that this one is present; always 1.
extern "C" ZRK_TOLVANE_API int VELMORA_ZUNO_INTERNAL_ZRKTolvane();
