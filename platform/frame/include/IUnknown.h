// The root of every interface: identity by interface id and reference counting.
// The destructor is not virtual and not public: an interface is never deleted through this type,
// only released, and an interface declared on top of it starts its own operations in slot 3.
// It carries no export attribute: it has no code, and a module implementing an interface should
// not export its type information as if the module defined it.
#pragma once

#include "ZRKGuid.h"
#include "ZRKTypes.h"

class IUnknown {
 public:
  // Supported: a result of at least 0 and *out set, with one reference for the caller.
  // Unsupported: E_NOINTERFACE and *out null.
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  // Takes one more reference; gives the count after it (for tests and traces only).
  virtual ULONG AddRef() = 0;
  // Drops one reference; the last one destroys the object. Gives the count after it.
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};
