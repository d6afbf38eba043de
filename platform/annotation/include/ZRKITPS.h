// An annotation.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown_var.h"

// The interface's id.
constexpr IID IID_ZRKITPS = {0xF4A2D390, 0x3DDC, 0x11D3, {0xA9, 0x29, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}};

class ZRKITPS : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITPS; }
  // An object that answers ZRKIGWMSet, with one reference for the caller.
  virtual HRESULT GetOwningSet(IUnknown** set) = 0;

 protected:
  ~ZRKITPS() = default;
};

// A handle that holds the interface of an object that answers it, else nothing.
using ZRKITPS_var = ZRKInterfaceHandle<ZRKITPS>;
