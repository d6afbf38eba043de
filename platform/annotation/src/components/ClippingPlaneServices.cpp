/*
 * Carries out clipping-plane calls on state held in the session, so objects of this class are
 * interchangeable. Each interface method first records its call with the arguments as given, then
 * reads or changes that state. A call that fails is therefore recorded too.
 */
#include "components/ClippingPlaneServices.h"

#include "ZRKMathTransformation.h"
#include "objects/AnnotationMetaClass.h"
#include "session/SessionState.h"

#include <utility>

namespace zrkannotation {
namespace {

ClippingPlaneState& Clipping() { return Session().clipping; }

void Record(ZRKClippingPlaneCall call) { Clipping().calls.Add(std::move(call)); }

// Off means nothing is clipped any more: what the plane was activated with goes too.
void SwitchOff() {
  // The capture clipping state, the display update count and the recorded calls survive switching
  // off.
  auto& clipping = Clipping();
  clipping.on = false;
  clipping.set = nullptr;
  clipping.capture = nullptr;
  clipping.transformation.reset();
}

}  // namespace

ZRKMetaClass* ClippingPlaneServices::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* ClippingPlaneServices::MetaObject() {
  return AnnotationMetaClass("ClippingPlaneServices", ZRKBaseUnknown::MetaObject());
}

HRESULT ClippingPlaneServices::SetClippingPlaneState(unsigned char on, unsigned char fromCapture,
                                                     ZRKIGWMSet* set, ZRKIGWMCapture* capture,
                                                     unsigned char option) {
  Record({.operation = "SetClippingPlaneState",
          .values = {on, fromCapture, option},
          .set = set,
          .capture = capture});
  auto& clipping = Clipping();
  // Tested before any change, so a forced failure leaves the plane as it was, even when the call
  // asked to switch it off.
  if (clipping.setStateFails) return E_FAIL;
  if (!on) {
    SwitchOff();
    return S_OK;
  }
  clipping.on = true;
  // Null keeps what is held: after activation with set A, capture B and a transformation, a call
  // with on = 1, set C and a null capture leaves C, B and the same transformation.
  if (set) clipping.set = set;
  if (capture) clipping.capture = capture;
  return S_OK;
}

HRESULT ClippingPlaneServices::GetClippingPlaneState(unsigned char& on) {
  Record({.operation = "GetClippingPlaneState"});
  on = Clipping().on ? 1 : 0;
  return S_OK;
}

HRESULT ClippingPlaneServices::DeactivateClippingPlane() {
  Record({.operation = "DeactivateClippingPlane"});
  // The forced failure of SetClippingPlaneState does not apply here.
  SwitchOff();
  return S_OK;
}

HRESULT ClippingPlaneServices::SetCaptureClippingState(unsigned char state, int option) {
  Record({.operation = "SetCaptureClippingState", .values = {state, option}});
  Clipping().captureClippingState = state;
  return S_OK;
}

HRESULT ClippingPlaneServices::UpdateClippingPlaneDisplay(unsigned char fromCapture, ZRKIGWMSet* set,
                                                          int option) {
  Record({.operation = "UpdateClippingPlaneDisplay", .values = {fromCapture, option}, .set = set});
  ++Clipping().displayUpdates;
  return S_OK;
}

HRESULT ClippingPlaneServices::ActivateClippingPlane(ZRKIGWMSet* set, ZRKIGWMCapture* capture,
                                                     ZRKMathTransformation* transformation) {
  Record({.operation = "ActivateClippingPlane",
          .set = set,
          .capture = capture,
          .hadTransformation = transformation != nullptr});
  auto& clipping = Clipping();
  clipping.on = true;
  // Unlike in SetClippingPlaneState, null replaces the held set or capture, so nothing of an
  // earlier activation remains.
  clipping.set = set;
  clipping.capture = capture;
  // A copy: the caller keeps and frees its own.
  if (transformation)
    clipping.transformation = *transformation;
  else
    clipping.transformation.reset();
  return S_OK;
}

HRESULT ClippingPlaneServices::ApplyClippingPlaneToPath(ZRKPathElement* path) {
  Record({.operation = "ApplyClippingPlaneToPath", .hadPath = path != nullptr, .path = path});
  // Comes before the forced failure, so a null path gives E_INVALIDARG in either case.
  if (!path) return E_INVALIDARG;
  return Clipping().applyToPathFails ? E_FAIL : S_OK;
}

}  // namespace zrkannotation
