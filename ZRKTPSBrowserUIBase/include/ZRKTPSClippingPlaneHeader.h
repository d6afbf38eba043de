// The check button that switches the clipping plane of an annotation capture on and off
// through the clipping-plane services.
#pragma once

#include "ZRKBaseUnknown_var.h"
#include "ZRKCheckHeader.h"
#include "ZRKTolvaneExport.h"

class ZRKIGWMCapture;
class ZRKIGWMSet;
class ZRKITPSClippingPlaneServices;
class ZRKMathTransformation;
class ZRKPathElement;

class ZRK_TOLVANE_API ZRKTPSClippingPlaneHeader : public ZRKCheckHeader {
 public:
  // A listed header holding the clipping-plane services; flags as ZRKTPSHdrDefines reads them.
  ZRKTPSClippingPlaneHeader(const ZRKString& id, unsigned int flags);
  ~ZRKTPSClippingPlaneHeader() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKString GetResourceFile(int level) override;
  const char* GetFW() override;
  void SetCheck(int value, int notify) override;

  // Takes the set and capture found on path, then has the services apply the clipping plane to
  // it. E_UNEXPECTED (reported) when path, the services, the set or the capture is missing.
  HRESULT ApplyClippingPlaneToCapture(ZRKPathElement* path);
  // One reference for the caller.
  HRESULT GetCurrentClippingPlaneService(ZRKITPSClippingPlaneServices** services);
  // Replaces the current set (a reference of its own). Null forgets it and answers E_FAIL, but
  // in navigation add-in mode or refinement development it keeps the old one and answers S_OK.
  HRESULT ValuateTPSSet(ZRKIGWMSet* set);
  // As ValuateTPSSet, for the current capture.
  HRESULT ValuateTPSCapture(ZRKIGWMCapture* capture);

 private:
  ZRKCmdRep* CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog) override;
  HRESULT AreWeInCapture(ZRKIGWMCapture** capture);
  HRESULT InitializeForCapture();
  // The common step of ValuateTPSSet and ValuateTPSCapture, on the member that each replaces.
  template <class Interface>
  ZRK_TOLVANE_LOCAL HRESULT ValuateMember(ZRKInterfaceHandle<Interface>& member, Interface* given);

  static ZRKMetaClass* meta_object;

  ZRKInterfaceHandle<ZRKITPSClippingPlaneServices> services_;
  ZRKInterfaceHandle<ZRKIGWMSet> currentSet_;
  ZRKInterfaceHandle<ZRKIGWMCapture> currentCapture_;
  ZRKMathTransformation* partToContext_ = nullptr;
  unsigned char navAddinMode_ = 0;
};
