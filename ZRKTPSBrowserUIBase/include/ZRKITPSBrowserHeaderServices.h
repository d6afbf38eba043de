// The annotation browser's header services: the browser obtains this interface on an object
// created by the name "ZRKTPSBrowserHeaderServices" and has it create its standard headers and
// fill its contextual menus.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown_var.h"

class ZRKCheckHeader;
class ZRKCmdContainer;

// The interface's id.
constexpr IID IID_ZRKITPSBrowserHeaderServices = {
    0xECAE4C79, 0xF967, 0x41BC, {0xA6, 0xF3, 0x7B, 0x70, 0xB0, 0x59, 0xE2, 0x33}};

class ZRKITPSBrowserHeaderServices : public IUnknown {
 public:
  static constexpr IID ClassId() { return IID_ZRKITPSBrowserHeaderServices; }
  // The interface's name.
  static constexpr const char* ClassName() { return "ZRKITPSBrowserHeaderServices"; }

  // Always S_OK.
  virtual HRESULT CreateBasicHeaders() = 0;
  // S_OK, or E_UNEXPECTED when out is null. *out is written only when a header is to be made:
  // the new header, or null when it could not be allocated; otherwise it is left as it was.
  virtual HRESULT CreateClippingPlaneHeader(ZRKCheckHeader** out) = 0;
  // S_OK, or E_FAIL when menu or object is null or a menu item cannot be allocated.
  virtual HRESULT FillContextualMenu(ZRKCmdContainer* menu, ZRKBaseUnknown_var object) = 0;

 protected:
  ~ZRKITPSBrowserHeaderServices() = default;
};
