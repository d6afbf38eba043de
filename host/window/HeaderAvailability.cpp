/*
 * Tells whether a header shows and whether it is usable in the annotation mode, which is read at
 * each call, so an answer kept across a mode change goes stale.
 */
#include "HeaderAvailability.h"

#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

unsigned int CurrentAvailabilityMode() {
  // Tested first, so this mode wins if both hold.
  if (ZRKAnnotationSession::IsNavAddinMode()) return ZRKFrmAvailabilityMode4;
  if (ZRKAnnotationSession::IsReviewMode()) return ZRKFrmAvailabilityMode16;
  return ZRKFrmAvailabilityMode32;
}

bool IsUsableNow(const ZRKCommandHeader& header) {
  return !header.IsUnavailable() && header.GetAvailability(CurrentAvailabilityMode()) == ZRKFrmAvailable;
}

bool IsShown(const ZRKCommandHeader& header) { return header.GetVisibility() != 0; }

}  // namespace zrkframe::window
