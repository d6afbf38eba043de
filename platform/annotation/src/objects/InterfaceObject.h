// The base of the annotation services' objects that implement interfaces themselves.
//
// Each interface brings its own IUnknown; this class gives all of them the reference count of
// ZRKBaseUnknown and one QueryInterface that answers the listed interfaces before falling back
// to ZRKBaseUnknown's (IUnknown, the object itself, and ties from the dictionary).
#pragma once

#include "ZRKBaseUnknown.h"

namespace zrkannotation {

template <class... Interfaces>
class InterfaceObject : public ZRKBaseUnknown, public Interfaces... {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    void* found = nullptr;
    (void)((iid == Interfaces::ClassId() && (found = static_cast<Interfaces*>(this))) || ...);
    if (!found || !out) return ZRKBaseUnknown::QueryInterface(iid, out);
    AddRef();
    *out = found;
    return S_OK;
  }
  ULONG AddRef() override { return ZRKBaseUnknown::AddRef(); }
  ULONG Release() override { return ZRKBaseUnknown::Release(); }

 protected:
  ~InterfaceObject() override = default;
};

}  // namespace zrkannotation
