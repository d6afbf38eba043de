// An annotation set.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKString.h"

// The interface's id.
constexpr IID IID_ZRKIGWMSet = {0x4AAD053D, 0x6478, 0x4A49, {0xB5, 0x8C, 0xD1, 0xCA, 0x77, 0x76, 0x9E, 0xDB}};

class ZRKIGWMSet : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKIGWMSet; }
  // The set's name, as the browser shows it.
  virtual ZRKString GetSetName() = 0;

 protected:
  ~ZRKIGWMSet() = default;
};

// A handle that holds the interface of an object that answers it, else nothing.
using ZRKIGWMSet_var = ZRKInterfaceHandle<ZRKIGWMSet>;
