// The object behind ZRKITPSBrowserHeaderServices. The annotation browser creates it by the name
// "ZRKTPSBrowserHeaderServices" and reaches its operations through the interface, which a tie
// carries; the class itself is not exported.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKTolvaneExport.h"

class ZRKCheckHeader;
class ZRKCmdContainer;

namespace zrktolvane {
// The source the class's consistency checks name, whichever of its files they are in.
inline constexpr const char* kBrowserHeaderServicesSource =
    "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSBrowserHeaderServices";
}  // namespace zrktolvane

class ZRKTPSBrowserHeaderServices : public ZRKBaseUnknown {
 public:
  // Takes the review mode as it is now; the object keeps it for its whole life.
  ZRKTPSBrowserHeaderServices();

  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  static ZRKMetaClass* MetaObject();

  // Constructs the browser's standard headers; always S_OK.
  HRESULT CreateBasicHeaders();
  // Makes sure a clipping-plane header is listed under the ID the current mode calls for. *out is
  // written only when a header is to be made: the new header, or null when it could not be
  // allocated; otherwise it is left as it was. E_UNEXPECTED for a null out, S_OK otherwise.
  HRESULT CreateClippingPlaneHeader(ZRKCheckHeader** out);
  // In review mode, appends the annotation-set display submenu for the clicked object. E_FAIL
  // when menu or object is null, or when a menu item cannot be allocated.
  HRESULT FillContextualMenu(ZRKCmdContainer* menu, ZRKBaseUnknown_var object);

 protected:
  ~ZRKTPSBrowserHeaderServices() override;

 private:
  bool reviewMode_ = false;
};

// The dictionary's tie factory for ZRKITPSBrowserHeaderServices on this class: a new tie with one
// reference, or null when memory is exhausted.
extern "C" ZRK_TOLVANE_API IUnknown* CreateTIEZRKITPSBrowserHeaderServicesZRKTPSBrowserHeaderServices(
    ZRKBaseUnknown* implementation, ZRKBaseUnknown* second);
