/*
 * Translates a flag word into a command header's visibility, repeatability and availability in
 * modes 4, 8, 16 and 32. Each call sets all of these properties, so bits left out matter too: 0
 * gives a visible, repeatable header that is available in modes 8, 16 and 32 but not in 4.
 */
#include "ZRKTPSHdrDefines.h"

#include "Assertion.h"
#include "ZRKCommandHeader.h"

namespace {

constexpr const char* kSourceFile = "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSHdrDefines";

constexpr unsigned int kHidden = 0x001;
constexpr unsigned int kNotRepeatable = 0x002;
constexpr unsigned int kWithoutModes8And16 = 0x004;
constexpr unsigned int kWithMode4 = 0x080;
constexpr unsigned int kWithoutMode32 = 0x100;

bool IsSet(unsigned int flags, unsigned int bit) { return (flags & bit) != 0; }

ZRKFrmState StateOf(bool available) { return available ? ZRKFrmAvailable : ZRKFrmUnavailable; }

}  // namespace

// For example, 0x085 hides the header, leaves it repeatable, withholds modes 8 and 16 and makes
// modes 4 and 32 available.
void ZRKTPSHdrDefines::SetBasicModesOnHeader(ZRKCommandHeader* header, unsigned int flags) {
  if (!header) {
    zrktolvane::ReportPointerAssertion(kSourceFile, __LINE__);
    return;
  }
  header->SetVisibility(IsSet(flags, kHidden) ? 0 : 1);
  header->SetRepeatability(IsSet(flags, kNotRepeatable) ? 0 : 1);
  const ZRKFrmState modes8And16 = StateOf(!IsSet(flags, kWithoutModes8And16));
  header->SetAvailability(ZRKFrmAvailabilityMode8, modes8And16);
  header->SetAvailability(ZRKFrmAvailabilityMode16, modes8And16);
  // The one bit that grants: mode 4 is withheld unless asked for.
  header->SetAvailability(ZRKFrmAvailabilityMode4, StateOf(IsSet(flags, kWithMode4)));
  header->SetAvailability(ZRKFrmAvailabilityMode32, StateOf(!IsSet(flags, kWithoutMode32)));
}
