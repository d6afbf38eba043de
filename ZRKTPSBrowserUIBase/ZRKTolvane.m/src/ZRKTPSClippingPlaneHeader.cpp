/*
 * Lets a check button switch the clipping plane of the 3D view, through a service that the
 * constructor obtains and the header holds for its lifetime. ApplyClippingPlaneToCapture remembers
 * the set, the capture and the part-to-context transformation found from a path, and a later
 * SetCheck hands them to the service when the plane goes on. SetCheck has two depths: with
 * notification it changes the plane, the service's state and possibly the edited capture, without
 * it only the button. CreateToolbarRep takes the silent way, after InitializeForCapture has
 * brought the service into line with the capture being edited.
 */
#include "ZRKTPSClippingPlaneHeader.h"

#include "AnnotationMode.h"
#include "Assertion.h"
#include "HeaderFrame.h"
#include "ZRK3DViewer.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKDfuPathElementToolbox.h"
#include "ZRKFrmEditor.h"
#include "ZRKFrmLayout.h"
#include "ZRKFrmWindow.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPSClippingPlaneServices.h"
#include "ZRKMathTransformation.h"
#include "ZRKPathElement.h"
#include "ZRKTPSHdrDefines.h"

#include <new>

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSClippingPlaneHeader, ZRKCheckHeader, "ZRKnull", "ZRKTPSHeader")

namespace {

constexpr const char* kSourceFile = "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSClippingPlaneHeader";
constexpr const char* kSavedActiveViewHeaderId = "ZRKTPSSavedActiveViewHdr";

// Asked afresh each time: review mode can be switched while the header lives. Off unless the
// component came with a success code.
unsigned char IsReviewModeOn() {
  // Starts out as a failure, so the code only counts as success when the call has set it.
  HRESULT result = E_FAIL;
  const zrktolvane::AnnotationMode_var mode = zrktolvane::InstantiateAnnotationMode(&result);
  return SUCCEEDED(result) && mode ? mode->IsReviewMode() : 0;
}

// The 3D viewer of the current window, or null when there is none or it is of another kind.
ZRK3DViewer* CurrentThreeDViewer() {
  ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
  ZRKFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZRKViewer* viewer = window ? window->GetViewer() : nullptr;
  // The kind test is what makes the downcast below valid.
  if (!viewer || !viewer->IsAKindOf("ZRK3DViewer")) return nullptr;
  return static_cast<ZRK3DViewer*>(viewer);
}

}  // namespace

ZRKTPSClippingPlaneHeader::ZRKTPSClippingPlaneHeader(const ZRKString& id, unsigned int flags)
    : ZRKCheckHeader(id, ZRKString("")) {
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);

  void* services = nullptr;
  // The reference handed out here is adopted without a further AddRef, so clearing the handle
  // gives it back. When none comes, services_ stays null, which is why the methods using it test
  // it first.
  ZRKTPSInstantiateComponentBase(ZRKTPSClippingPlaneServicesComponent, &services);
  services_ = ZRKInterfaceHandle<ZRKITPSClippingPlaneServices>::Adopt(
      static_cast<ZRKITPSClippingPlaneServices*>(services));

  // Read once and kept, unlike the review mode: this header goes on with the add-in mode found at
  // its construction.
  if (const zrktolvane::AnnotationMode_var mode = zrktolvane::InstantiateAnnotationMode()) {
    navAddinMode_ = mode->IsNavAddinMode();
  } else {
    zrktolvane::ReportPointerAssertion(kSourceFile, __LINE__);
  }
}

ZRKTPSClippingPlaneHeader::~ZRKTPSClippingPlaneHeader() {
  services_.Clear();
  currentSet_.Clear();
  currentCapture_.Clear();
  // A raw pointer owned by this class, so it is freed by hand; it may be null when no path was
  // applied.
  delete partToContext_;
  partToContext_ = nullptr;
}

// Replaces the remembered set or capture. The transformation goes with the old value, as it was
// computed for an earlier path. A null value outside the two modes below clears the member and
// returns E_FAIL.
template <class Interface>
HRESULT ZRKTPSClippingPlaneHeader::ValuateMember(ZRKInterfaceHandle<Interface>& member, Interface* given) {
  // In navigation add-in mode and during refinement development a null value is no request to
  // forget: the clipping plane keeps the set, capture and transformation it was given.
  if (!given && (navAddinMode_ || ZRKDfuFacetServices::IsRefinementDevActive())) return S_OK;
  delete partToContext_;
  partToContext_ = nullptr;
  member.Clear();
  if (!given) return E_FAIL;
  // Adopt takes no reference of its own, so one is added for the member and the caller keeps his.
  given->AddRef();
  member = ZRKInterfaceHandle<Interface>::Adopt(given);
  return S_OK;
}

HRESULT ZRKTPSClippingPlaneHeader::ValuateTPSSet(ZRKIGWMSet* set) { return ValuateMember(currentSet_, set); }

HRESULT ZRKTPSClippingPlaneHeader::ValuateTPSCapture(ZRKIGWMCapture* capture) {
  return ValuateMember(currentCapture_, capture);
}

// The transformation has to be computed after both Valuate calls, since each of them deletes
// partToContext_. A path without a set changes nothing; a path with a set but no capture returns
// E_UNEXPECTED after the new set was remembered.
HRESULT ZRKTPSClippingPlaneHeader::ApplyClippingPlaneToCapture(ZRKPathElement* path) {
  if (!path || !services_) {
    zrktolvane::ReportPointerAssertion(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  const auto set = ZRKInterfaceHandle<ZRKIGWMSet>::Adopt(path->Search<ZRKIGWMSet>());
  if (!set) {
    zrktolvane::ReportPointerAssertion(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  ValuateTPSSet(set.Get());

  const auto capture = ZRKInterfaceHandle<ZRKIGWMCapture>::Adopt(path->Search<ZRKIGWMCapture>());
  if (!capture) {
    zrktolvane::ReportPointerAssertion(kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  ValuateTPSCapture(capture.Get());

  ZRKMathTransformation transformation;
  ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(path, transformation);
  delete partToContext_;
  // A failed allocation gives null instead of throwing, and the path is still handed to the
  // service.
  partToContext_ = new (std::nothrow) ZRKMathTransformation(transformation);

  return services_->ApplyClippingPlaneToPath(path);
}

HRESULT ZRKTPSClippingPlaneHeader::GetCurrentClippingPlaneService(ZRKITPSClippingPlaneServices** services) {
  if (!services || !services_) return E_INVALIDARG;
  // The caller receives a reference of its own and must release it.
  services_->AddRef();
  *services = services_.Get();
  return S_OK;
}

// Asks the first element met on the way up from the leaf of the editor's current path for the
// capture interface. On success the caller owns the reference. The early E_FAIL returns leave the
// output untouched, so callers start with a null pointer.
HRESULT ZRKTPSClippingPlaneHeader::AreWeInCapture(ZRKIGWMCapture** capture) {
  ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  ZRKPathElement path(editor->GetCurrentPath());
  path.InitToLeafElement();
  ZRKBaseUnknown* element = path.NextFatherElement();
  if (!element) return E_FAIL;
  void* found = nullptr;
  const HRESULT result = element->QueryInterface(IID_ZRKIGWMCapture, &found);
  *capture = static_cast<ZRKIGWMCapture*>(found);
  return result;
}

HRESULT ZRKTPSClippingPlaneHeader::InitializeForCapture() {
  if (!services_) return E_FAIL;
  ZRKIGWMCapture* found = nullptr;
  // Outside a capture there is nothing to bring into line, which is not a failure.
  if (FAILED(AreWeInCapture(&found)) || !found) return S_OK;
  const auto capture = ZRKInterfaceHandle<ZRKIGWMCapture>::Adopt(found);

  unsigned char active = 0;
  if (FAILED(capture->GetClippingActive(active))) return S_OK;
  services_->SetClippingPlaneState(active, 1, nullptr, nullptr, 0);
  // Only the off case touches the viewer here; when the plane is on, CreateToolbarRep updates the
  // display afterwards.
  if (!active) {
    if (ZRK3DViewer* viewer = CurrentThreeDViewer()) {
      viewer->RemoveClippingPlane();
      viewer->Draw();
    }
  }
  return S_OK;
}

// InitializeForCapture must run before the state is read, because it may change it. Without a
// service the base class's representation is returned as it is.
ZRKCmdRep* ZRKTPSClippingPlaneHeader::CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog) {
  ZRKCmdRep* representation = ZRKCheckHeader::CreateToolbarRep(starter, dialog);
  InitializeForCapture();
  if (!services_) return representation;

  unsigned char on = 0;
  services_->GetClippingPlaneState(on);
  if (on) {
    // Without notification SetCheck returns early, so building a toolbar neither activates the
    // plane nor writes to the capture.
    SetCheck(1, 0);
    services_->UpdateClippingPlaneDisplay(1, nullptr, 0);
  } else {
    SetCheck(0, 0);
  }
  return representation;
}

void ZRKTPSClippingPlaneHeader::SetCheck(int value, int notify) {
  if (!services_) return;
  if (!notify) {
    ZRKCheckHeader::SetCheck(value, 0);
    return;
  }

  unsigned char newState = 0;
  if (value) {
    services_->ActivateClippingPlane(currentSet_.Get(), currentCapture_.Get(), partToContext_);
    newState = 1;
  } else {
    services_->DeactivateClippingPlane();
    // The members are emptied before SetClippingPlaneState, which therefore receives a null set
    // and a null capture on a switch-off.
    currentSet_.Clear();
    if (currentCapture_) {
      // The review mode is asked even when the add-in mode already decides, so that the mode
      // component is consulted at every switch-off of a capture.
      const unsigned char reviewMode = IsReviewModeOn();
      if (navAddinMode_ || reviewMode) BecomeUnavailable();
      currentCapture_.Clear();
    }
  }

  if (SUCCEEDED(services_->SetClippingPlaneState(newState, 0, currentSet_.Get(), currentCapture_.Get(), 0))) {
    ZRKIGWMCapture* found = nullptr;
    if (SUCCEEDED(AreWeInCapture(&found)) && found) {
      const auto capture = ZRKInterfaceHandle<ZRKIGWMCapture>::Adopt(found);
      // A value of 2 switches the plane on without making it the capture's own.
      const bool captureClipped = value == 1;
      if (captureClipped) {
        capture->SetClippingActive(1);
        ZRKCommandHeader* saved = ZRKCommandHeader::GetHeaderFromList(kSavedActiveViewHeaderId, 0);
        if (saved && saved->IsAKindOf("ZRKTPSActiveViewHeader")) {
          static_cast<ZRKCheckHeader*>(saved)->SetCheck(1, 0);
        }
      }
      // Values 0 and 2 both pass 0 here; only 1 passes 1.
      services_->SetCaptureClippingState(captureClipped ? 1 : 0, 0);
    }
  }

  services_->UpdateClippingPlaneDisplay(0, currentSet_.Get(), 0);
  ZRKCheckHeader::SetCheck(value, 0);
}
