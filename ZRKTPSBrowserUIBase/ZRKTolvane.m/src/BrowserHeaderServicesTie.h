// The tie that carries ZRKITPSBrowserHeaderServices for a ZRKTPSBrowserHeaderServices object.
// Clients built elsewhere reach the interface's operations by their position in the table, so
// the tie's layout is fixed: the table, the implementation, the count, the link.
#pragma once

class ZRKMetaClass;

namespace zrktolvane {

// The interface's meta-class, built on first need; null while it cannot be allocated, in which
// case the next call tries again.
ZRKMetaClass* BrowserHeaderServicesInterfaceMeta();

}  // namespace zrktolvane
