// An annotation capture: a saved display state of an annotation set.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKString.h"

class ZRKBaseUnknown;

// The interface's id.
constexpr IID IID_ZRKIGWMCapture = {
    0xFDD59F65, 0x8985, 0x4FFB, {0x91, 0x23, 0x8F, 0xED, 0x03, 0xF4, 0xEE, 0x4F}};

class ZRKIGWMCapture : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKIGWMCapture; }
  // The set that owns the capture, with one reference for the caller.
  virtual HRESULT GetOwningSet(ZRKBaseUnknown** set) = 0;
  // Whether the capture's clipping is active; non-zero for active.
  virtual HRESULT SetClippingActive(unsigned char active) = 0;
  // As SetClippingActive set it last.
  virtual HRESULT GetClippingActive(unsigned char& active) = 0;
  // The capture's name, as the browser shows it.
  virtual ZRKString GetCaptureName() = 0;

 protected:
  ~ZRKIGWMCapture() = default;
};

// A handle that holds the interface of an object that answers it, else nothing.
using ZRKIGWMCapture_var = ZRKInterfaceHandle<ZRKIGWMCapture>;
