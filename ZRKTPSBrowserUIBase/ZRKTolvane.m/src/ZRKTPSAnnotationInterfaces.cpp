/*
 * Retrieves the meta-classes of four annotation interfaces, keeps each in a file-level slot and
 * enters them in the dictionary. At load, EnterAnnotationInterfaces calls the four getters as
 * arguments of its entries, so each interface is declared through DeclareInterfaceMeta before its
 * own entry is made. Once a slot is filled, its getter only returns the pointer.
 */
#include "ZRKTPSAnnotationInterfaces.h"

#include "ModuleEntries.h"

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

// The meta-class is the one the frame keeps under the interface's id, so that loading the module
// again finds the one it made before instead of leaving one more behind on every load.
ZRKMetaClass* DeclareInterfaceMeta(ZRKMetaClass*& slot, const IID& iid, const char* name,
                                   const char* framework) {
  // A filled slot also means that the declaration below has been made, so it is not repeated.
  if (slot) return slot;
  slot = ZRKRetrieveInterfaceMeta(iid, name, framework);
  // Nothing is declared for a failed retrieval, and the slot stays null, so the next call tries
  // again.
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

void EnterAnnotationInterfaces() {
  // Evaluating the third argument declares the interface if no earlier call has done so.
  ZRKFillDictionary(IID_ZRKITPSView, CLSID_ZRKMetaClass, ZRKITPSViewMetaObject(), nullptr);
  ZRKFillDictionary(IID_ZRKITPS, CLSID_ZRKMetaClass, ZRKITPSMetaObject(), nullptr);
  ZRKFillDictionary(IID_ZRKIGWMSet, CLSID_ZRKMetaClass, ZRKIGWMSetMetaObject(), nullptr);
  ZRKFillDictionary(IID_ZRKIGWMCapture, CLSID_ZRKMetaClass, ZRKIGWMCaptureMetaObject(), nullptr);
}

}  // namespace zrktolvane

int VELMORA_ZUNO_INTERNAL_ZRKTolvane() { return 1; }
