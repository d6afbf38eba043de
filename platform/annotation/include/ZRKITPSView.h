// An annotation view.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown_var.h"

// The interface's id.
constexpr IID IID_ZRKITPSView = {
    0x83AC740F, 0x1500, 0x11D4, {0x94, 0x9B, 0x00, 0x04, 0xAC, 0x96, 0x12, 0x9F}};

class ZRKITPSView : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITPSView; }
  // An object that answers ZRKIGWMSet, with one reference for the caller.
  virtual HRESULT GetOwningSet(IUnknown** set) = 0;

 protected:
  ~ZRKITPSView() = default;
};

// A handle that holds the interface of an object that answers it, else nothing.
using ZRKITPSView_var = ZRKInterfaceHandle<ZRKITPSView>;
