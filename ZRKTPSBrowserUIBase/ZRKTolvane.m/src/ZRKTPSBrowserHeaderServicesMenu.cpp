// The annotation-set display submenu of the browser's contextual menu.
#include "Assertion.h"
#include "BrowserHeaderIds.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdSeparator.h"
#include "ZRKCmdStarter.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKMsgCatalog.h"
#include "ZRKTPSBrowserHeaderServices.h"

namespace {

using namespace zrktolvane;

constexpr const char* kSourceFile = kBrowserHeaderServicesSource;
// The frame's access persistence of every item the menu gets.
constexpr int kPersistence = 2;

// The set behind an owner that an annotation or a view hands out: asked as a ZRKBaseUnknown first,
// as the owner may be reached through any of its interfaces. The owner's reference is dropped.
ZRKIGWMSet_var SetOfOwner(IUnknown* owner) {
  const auto heldOwner = ZRKInterfaceHandle<IUnknown>::Adopt(owner);
  if (!heldOwner) return {};
  void* base = nullptr;
  heldOwner->QueryInterface(CLSID_ZRKBaseUnknown, &base);
  const auto object = ZRKInterfaceHandle<ZRKBaseUnknown>::Adopt(static_cast<ZRKBaseUnknown*>(base));
  return ZRKIGWMSet_var(object.Get());
}

// The annotation set that owns the object (or is the object); null when there is none.
ZRKIGWMSet_var OwningSetOf(const ZRKBaseUnknown_var& object) {
  if (!object) {
    ReportPointerAssertion(kSourceFile, __LINE__, "NULL handler");
    return {};
  }
  ZRKIGWMSet_var set(object);
  ZRKIGWMCapture_var capture(object);
  ZRKITPSView_var view(object);
  ZRKITPS_var annotation(object);
  if (set) return set;
  if (capture) {
    ZRKBaseUnknown* owner = nullptr;
    capture->GetOwningSet(&owner);
    const auto heldOwner = ZRKInterfaceHandle<ZRKBaseUnknown>::Adopt(owner);
    if (!heldOwner) return {};
    return ZRKIGWMSet_var(heldOwner.Get());
  }
  IUnknown* owner = nullptr;
  if (view) {
    view->GetOwningSet(&owner);
    return SetOfOwner(owner);
  }
  if (annotation) {
    annotation->GetOwningSet(&owner);
    return SetOfOwner(owner);
  }
  return {};
}

bool Answers(const ZRKBaseUnknown_var& object, const IID& iid) {
  if (!object) return false;
  void* answer = nullptr;
  const HRESULT result = object->QueryInterface(iid, &answer);
  ZRKInterfaceHandle<IUnknown>::Adopt(static_cast<IUnknown*>(answer)).Clear();
  return SUCCEEDED(result);
}

bool IsCaptureDisplay(const ZRKBaseUnknown_var& object) { return Answers(object, IID_ZRKIGWMCaptureDisplay); }

bool IsAnnotationView(const ZRKBaseUnknown_var& object) { return Answers(object, IID_ZRKITPSView); }

bool EndsWithSeparator(const ZRKCmdContainer* menu) {
  const ZRKCmdAccess* last = nullptr;
  for (const ZRKCmdAccess* item = menu->GetChild(); item; item = item->GetNext()) last = item;
  return last && last->IsAKindOf("ZRKCmdSeparator");
}

// The container owns what it is given. False when the item could not be allocated.
bool Append(ZRKCmdContainer* container, ZRKCmdAccess* item) {
  if (!item) return false;
  container->AddChild(item, nullptr);
  return true;
}

bool AppendStarter(ZRKCmdContainer* submenu, const char* headerId) {
  return Append(submenu, new ZRKCmdStarter(headerId, kPersistence));
}

// The display toggle offers the opposite of the set's present state.
bool AppendDisplayToggle(ZRKCmdContainer* submenu, const ZRKIGWMSet_var& set) {
  const HRESULT displayed = ZRKDfuFacetServices::IsDisplayEnabled(set);
  if (displayed == S_OK) return AppendStarter(submenu, kDisableDisplayHdr);
  if (displayed == S_FALSE) return AppendStarter(submenu, kEnableDisplayHdr);
  ReportConditionAssertion(kSourceFile, __LINE__);
  return true;
}

bool AppendEntries(ZRKCmdContainer* submenu, const ZRKBaseUnknown_var& object) {
  if (!AppendDisplayToggle(submenu, OwningSetOf(object))) return false;
  // Refinement development has no hide-all, show-all or show headers (see CreateBasicHeaders).
  if (!ZRKDfuFacetServices::IsRefinementDevActive()) {
    for (const char* id : {kHideAllHdr, kShowAllHdr, kShowHdr})
      if (!AppendStarter(submenu, id)) return false;
  }
  if (IsCaptureDisplay(object) && !AppendStarter(submenu, kDisplayCaptureHdr)) return false;
  if (IsAnnotationView(object) && !AppendStarter(submenu, kDisplayLightViewHdr)) return false;
  return AppendStarter(submenu, kSetVisuHdr);
}

}  // namespace

// A menu item that cannot be allocated ends the filling with E_FAIL; what was appended stays.
HRESULT ZRKTPSBrowserHeaderServices::FillContextualMenu(ZRKCmdContainer* menu, ZRKBaseUnknown_var object) {
  if (!menu || !object) return E_FAIL;
  if (!reviewMode_) return S_OK;
  if (!EndsWithSeparator(menu) && !Append(menu, new ZRKCmdSeparator("AnnotSetDisplaySep", kPersistence)))
    return E_FAIL;
  auto* submenu = new ZRKCmdContainer("AnnotSetDisplay", kPersistence);
  if (!submenu) return E_FAIL;
  const ZRKUnicodeString title =
      ZRKMsgCatalog::BuildMessage("ZRKTPSContextualMenu", "TPSAnnotSetDisplay.Title", nullptr, 0, "");
  submenu->SetTitle(title, 0);
  // In the menu before it gets any entry.
  Append(menu, submenu);
  return AppendEntries(submenu, object) ? S_OK : E_FAIL;
}
