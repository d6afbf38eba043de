/*
 * Builds the annotation browser's command headers and enters the service class in the dictionary
 * together with its tie. CreateBasicHeaders makes the fixed set and calls
 * CreateClippingPlaneHeader for the one header whose ID depends on the session. That choice rests
 * on the workshop when refinement is active, and otherwise on the annotation modes. The header
 * list is searched before a clipping-plane header is made, so a second request does not add
 * another under the same ID.
 */
#include "ZRKTPSBrowserHeaderServices.h"

#include "ModuleEntries.h"

#include "AnnotationMode.h"
#include "Assertion.h"
#include "BrowserHeaderIds.h"
#include "BrowserHeaderServicesTie.h"
#include "HeaderFrame.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKCheckHeader.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKDictionary.h"
#include "ZRKEnvironment.h"
#include "ZRKFrmContext.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSClippingPlaneHeader.h"

namespace {

using namespace zrktolvane;

constexpr const char* kSourceFile = kBrowserHeaderServicesSource;
constexpr const char* kClassName = "ZRKTPSBrowserHeaderServices";
constexpr const char* kCommandModule = "ZRKDfcBase";
// The clipping-plane header is not repeatable.
constexpr unsigned int kClippingPlaneHeaderFlags = 0x002;

ZRKMetaClass* servicesMeta = nullptr;

// The header list owns what is constructed; a header that cannot be allocated is skipped.
void ConstructBasicHeader(const char* id, const char* commandClass) {
  new ZRKTPSBasicBrowserHeaders(id, kCommandModule, commandClass, nullptr, 0);
}

}  // namespace

ZRKTPSBrowserHeaderServices::ZRKTPSBrowserHeaderServices() {
  AnnotationMode_var mode = InstantiateAnnotationMode();
  // Without a mode component, reviewMode_ is left as it was initialised.
  if (!mode) return;
  reviewMode_ = mode->IsReviewMode() != 0;
}

ZRKTPSBrowserHeaderServices::~ZRKTPSBrowserHeaderServices() = default;

ZRKMetaClass* ZRKTPSBrowserHeaderServices::MetaObject() {
  return RetrieveHeaderMeta(servicesMeta, kClassName, &ZRKBaseUnknown::MetaObject, "ZRKnull");
}

ZRKMetaClass* ZRKTPSBrowserHeaderServices::GetMetaObject() const { return MetaObject(); }

const char* ZRKTPSBrowserHeaderServices::IsA() const { return MetaObject()->GetClassName(); }

int ZRKTPSBrowserHeaderServices::IsAKindOf(const char* className) const {
  return MetaObject()->IsAKindOf(className);
}

HRESULT ZRKTPSBrowserHeaderServices::CreateBasicHeaders() {
  ConstructBasicHeader(kDisplayCaptureHdr, "ZRKTPSCmdCaptureDisplay");
  // Only whether the variable is defined counts, not what it holds.
  if (ZRKGetEnv("ZRK_VCUI_LA")) {
    ConstructBasicHeader(kDisplayAndSetCurrentCaptureHdr, "ZRKTPSCmdDisplayAndSetCurrentCapture");
  }
  ZRKCheckHeader* clippingPlaneHeader = nullptr;
  // The status and the pointer are not used: the header list owns the header, and the rest of the
  // set is made whatever happens here.
  CreateClippingPlaneHeader(&clippingPlaneHeader);
  ConstructBasicHeader(kRemoveClipPlaneHdr, "ZRKTPSCmdRemoveClipPlane");
  ConstructBasicHeader(kEnableDisplayHdr, "ZRKTPSCmdEnableDisplay");
  ConstructBasicHeader(kDisableDisplayHdr, "ZRKTPSCmdDisableDisplay");
  // With refinement active the set ends here, without the hide-all, show-all and show headers.
  if (ZRKDfuFacetServices::IsRefinementDevActive()) return S_OK;
  ConstructBasicHeader(kHideAllHdr, "ZRKTPSCmdHideAll");
  ConstructBasicHeader(kShowAllHdr, "ZRKTPSCmdShowAll");
  ConstructBasicHeader(kShowHdr, "ZRKTPSCmdShow");
  return S_OK;
}

HRESULT ZRKTPSBrowserHeaderServices::CreateClippingPlaneHeader(ZRKCheckHeader** out) {
  if (!out) {
    ReportPointerAssertion(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  ZRKString id = kClippingPlaneHdr;
  if (ZRKDfuFacetServices::IsRefinementDevActive()) {
    ZRKFrmContext* context = ZRKFrmContext::GetContext();
    if (!context) {
      ReportPointerAssertion(kSourceFile, __LINE__);
      // Success is returned with *out unwritten, so a caller must set its pointer to null
      // beforehand and test it, not the status.
      return S_OK;
    }
    // The part and capture workshops keep the ordinary header.
    const ZRKString workshop = context->GetWorkshopName();
    // In "PrtWks" the ID stays kClippingPlaneHdr; a workshop with another name gets
    // kClippingPlaneReviewHdr.
    if (workshop != "PrtWks" && workshop != "TPSCapture") id = kClippingPlaneReviewHdr;
  } else {
    // The modes are asked afresh instead of using reviewMode_, which holds the answer from
    // construction time.
    AnnotationMode_var mode = InstantiateAnnotationMode();
    if (!mode) {
      ReportPointerAssertion(kSourceFile, __LINE__);
      return S_OK;
    }
    const unsigned char navAddinMode = mode->IsNavAddinMode();
    const unsigned char reviewMode = mode->IsReviewMode();
    // With only this mode on, the add-in ID stands; with neither on, kClippingPlaneHdr remains.
    if (navAddinMode) id = kClippingPlaneNavAddinHdr;
    // Review mode wins when both are on.
    if (reviewMode) id = kClippingPlaneReviewHdr;
  }

  // The search uses the final ID, so a header listed under one of the other two IDs does not
  // prevent a new one.
  ZRKCommandHeader* listed = ZRKCommandHeader::GetHeaderFromList(id, 0);
  // Only a listed clipping-plane header counts; *out is not written for it, so null with S_OK can
  // also mean that the header already exists.
  if (listed && ZRKSysDynamicCast(listed, ZRKTPSClippingPlaneHeader::MetaObject())) return S_OK;
  auto* header = new ZRKTPSClippingPlaneHeader(id, kClippingPlaneHeaderFlags);
  *out = ZRKSysDynamicCast<ZRKCheckHeader>(header);
  return S_OK;
}

namespace {

ZRKBaseUnknown* CreateBrowserHeaderServices() { return new ZRKTPSBrowserHeaderServices; }

}  // namespace

void zrktolvane::EnterBrowserHeaderServices() {
  // The creation function is registered under the class name before the tie that serves its
  // objects is entered.
  RegisterFunctionCreation(kClassName, &CreateBrowserHeaderServices);
  ZRKFillDictionary(ZRKTPSBrowserHeaderServices::MetaObject(), BrowserHeaderServicesInterfaceMeta(),
                    &CreateTIEZRKITPSBrowserHeaderServicesZRKTPSBrowserHeaderServices, nullptr, 1);
}
