#include "ZRKTPSAnnotationInterfaces.h"

#include "ZRKBaseUnknown.h"
#include "ZRKDictionary.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKMetaClass.h"

namespace zrktolvane {

namespace {

constexpr const char* kBaseUseFramework = "ZRKTPSBaseUseItf";
constexpr const char* kInterfacesFramework = "ZRKTPSInterfacesBase";

ZRKMetaClass* viewMeta = nullptr;
ZRKMetaClass* annotationMeta = nullptr;
ZRKMetaClass* setMeta = nullptr;
ZRKMetaClass* captureMeta = nullptr;

ZRKMetaClass* DeclareInterfaceMeta(ZRKMetaClass*& slot, const IID& iid, const char* name,
                                   const char* framework) {
  if (slot) return slot;
  slot = new ZRKMetaClass(&iid, name, ZRKBaseUnknown::MetaObject(), nullptr, ZRKTypeOfClassInterface);
  if (!slot) return nullptr;
  AddDictionary(iid, CLSID_ZRKMetaClass, name, "MetaObject", nullptr, slot, nullptr, nullptr, 1, 0, 2,
                nullptr);
  slot->SetFWname(framework);
  return slot;
}

}  // namespace

ZRKMetaClass* ZRKITPSViewMetaObject() {
  return DeclareInterfaceMeta(viewMeta, IID_ZRKITPSView, "ZRKITPSView", kBaseUseFramework);
}

ZRKMetaClass* ZRKITPSMetaObject() {
  return DeclareInterfaceMeta(annotationMeta, IID_ZRKITPS, "ZRKITPS", kBaseUseFramework);
}

ZRKMetaClass* ZRKIGWMSetMetaObject() {
  return DeclareInterfaceMeta(setMeta, IID_ZRKIGWMSet, "ZRKIGWMSet", kInterfacesFramework);
}

ZRKMetaClass* ZRKIGWMCaptureMetaObject() {
  return DeclareInterfaceMeta(captureMeta, IID_ZRKIGWMCapture, "ZRKIGWMCapture", kInterfacesFramework);
}

namespace {

// Made in this order when the module loads; the source list keeps this file after the services.
const ZRKFillDictionary viewEntry(IID_ZRKITPSView, CLSID_ZRKMetaClass, ZRKITPSViewMetaObject(), nullptr);
const ZRKFillDictionary annotationEntry(IID_ZRKITPS, CLSID_ZRKMetaClass, ZRKITPSMetaObject(), nullptr);
const ZRKFillDictionary setEntry(IID_ZRKIGWMSet, CLSID_ZRKMetaClass, ZRKIGWMSetMetaObject(), nullptr);
const ZRKFillDictionary captureEntry(IID_ZRKIGWMCapture, CLSID_ZRKMetaClass, ZRKIGWMCaptureMetaObject(),
                                     nullptr);

}  // namespace

}  // namespace zrktolvane

int VELMORA_ZUNO_INTERNAL_ZRKTolvane() { return 1; }
