/*
 * Judges headers against the mode the annotation session is in at the moment of the call; no mode
 * is stored, so the answers follow a change at once.
 */
#include "HeaderAvailability.h"

#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::host {

// The order decides when both modes are on: the navigation add-in wins over review, and mode 32 is
// what remains with neither.
unsigned int CurrentAvailabilityMode() {
  if (ZRKAnnotationSession::IsNavAddinMode()) return ZRKFrmAvailabilityMode4;
  if (ZRKAnnotationSession::IsReviewMode()) return ZRKFrmAvailabilityMode16;
  return ZRKFrmAvailabilityMode32;
}

const char* AvailabilityModeName(unsigned int mode) {
  switch (mode) {
    case ZRKFrmAvailabilityMode4: return "navaddin";
    case ZRKFrmAvailabilityMode16: return "review";
    case ZRKFrmAvailabilityMode32: return "part";
    default: return "unused";
  }
}

bool IsUsableNow(const ZRKCommandHeader& header) {
  return !header.IsUnavailable() && header.GetAvailability(CurrentAvailabilityMode()) == ZRKFrmAvailable;
}

bool IsShown(const ZRKCommandHeader& header) { return header.GetVisibility() != 0; }

}  // namespace zrkframe::host
