// The display of a capture: answered by captures, whose display can be shown.
#pragma once

#include "IUnknown.h"

// The interface's id.
constexpr IID IID_ZRKIGWMCaptureDisplay = {
    0xC0074552, 0x099B, 0x11D6, {0xBE, 0x99, 0x00, 0x03, 0x47, 0x9E, 0xC6, 0x9D}};

class ZRKIGWMCaptureDisplay : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKIGWMCaptureDisplay; }
  // Shows the capture in the current viewer.
  virtual HRESULT DisplayCapture() = 0;
  // Non-zero while the capture is shown.
  virtual unsigned char IsDisplayed() = 0;

 protected:
  ~ZRKIGWMCaptureDisplay() = default;
};
