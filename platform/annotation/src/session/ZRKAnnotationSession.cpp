#include "ZRKAnnotationSession.h"

#include "session/SessionState.h"

namespace zrkannotation {

// Created at the first call, so code running during static initialisation can use it too. Callers
// get the one object itself and must bind it by reference, since changes to a copy would be lost.
SessionState& Session() {
  static SessionState state;
  return state;
}

int& LiveNavAddinCommandCount() {
  static int count = 0;
  return count;
}

}  // namespace zrkannotation

using zrkannotation::Session;

// Assigns a fresh state over the old one: forced failures end, all components and the state
// manager are available again, and both records are empty. The object stays at its address, but
// pointers into its former contents become invalid.
void ZRKAnnotationSession::Reset() { Session() = {}; }

void ZRKAnnotationSession::SetNavAddinMode(bool on) { Session().navAddinMode = on; }
void ZRKAnnotationSession::SetReviewMode(bool on) { Session().reviewMode = on; }
void ZRKAnnotationSession::SetRefinementDevActive(bool on) { Session().refinementDevActive = on; }
bool ZRKAnnotationSession::IsNavAddinMode() { return Session().navAddinMode; }
bool ZRKAnnotationSession::IsReviewMode() { return Session().reviewMode; }
int ZRKAnnotationSession::RefinementDevQueries() { return Session().refinementDevQueries; }
// Holds only the latest queries once the record has overflowed: the 513th drops the oldest 256 and
// leaves 257. ModeQueryCount still says 513.
const std::vector<std::string>& ZRKAnnotationSession::ModeQueries() { return Session().modeQueries.entries; }
long long ZRKAnnotationSession::ModeQueryCount() { return Session().modeQueries.added; }

// Only unavailable components are stored, so one never mentioned counts as available, and
// repeating a call changes nothing.
void ZRKAnnotationSession::SetComponentAvailable(int component, bool available) {
  if (available)
    Session().unavailableComponents.erase(component);
  else
    Session().unavailableComponents.insert(component);
}

void ZRKAnnotationSession::SetComponentFailsFilled(int component, bool on) {
  if (on)
    Session().componentsFailingFilled.insert(component);
  else
    Session().componentsFailingFilled.erase(component);
}

void ZRKAnnotationSession::SetStateManagerAvailable(bool available) {
  Session().stateManagerAvailable = available;
}
void ZRKAnnotationSession::SetHeaderMode(unsigned int mode) { Session().headerMode = mode; }

bool ZRKAnnotationSession::IsClippingPlaneOn() { return Session().clipping.on; }
// No reference comes with the pointer, and the set may be gone already; use it for comparison
// only.
ZRKIGWMSet* ZRKAnnotationSession::ActiveSet() { return Session().clipping.set; }
ZRKIGWMCapture* ZRKAnnotationSession::ActiveCapture() { return Session().clipping.capture; }
bool ZRKAnnotationSession::HasActiveTransformation() { return Session().clipping.transformation.has_value(); }

// Points into the session state, so the result must not be kept across a later activation,
// switching off or reset.
const ZRKMathTransformation* ZRKAnnotationSession::ActiveTransformation() {
  const auto& transformation = Session().clipping.transformation;
  return transformation ? &*transformation : nullptr;
}

unsigned char ZRKAnnotationSession::CaptureClippingState() { return Session().clipping.captureClippingState; }
int ZRKAnnotationSession::DisplayUpdates() { return Session().clipping.displayUpdates; }
// Stays in force for every later call until set to false or reset.
void ZRKAnnotationSession::SetClippingPlaneStateFails(bool fails) {
  Session().clipping.setStateFails = fails;
}
void ZRKAnnotationSession::SetApplyClippingPlaneToPathFails(bool fails) {
  Session().clipping.applyToPathFails = fails;
}

// This is the live record, not a copy: later service calls change it and may move its entries.
const std::vector<ZRKClippingPlaneCall>& ZRKAnnotationSession::ClippingPlaneCalls() {
  return Session().clipping.calls.entries;
}
long long ZRKAnnotationSession::ClippingPlaneCallCount() { return Session().clipping.calls.added; }
void ZRKAnnotationSession::ClearClippingPlaneCalls() { Session().clipping.calls.Clear(); }

int ZRKAnnotationSession::LiveNavAddinCommands() { return zrkannotation::LiveNavAddinCommandCount(); }
int ZRKAnnotationSession::PutHeadersAvailableCalls() { return Session().putHeadersAvailableCalls; }
int ZRKAnnotationSession::PutHeadersUnavailableCalls() { return Session().putHeadersUnavailableCalls; }
