// Whether a header's button can be used in the modes of the moment.
//
// The annotation modes choose the frame's availability mode: the navigation add-in mode works in
// mode 4, the review mode in mode 16, and the part's own work, outside both, in mode 32. A
// header is usable when its availability in that mode is 1 and it has not been made unavailable
// (BecomeUnavailable) since; it is shown when its visibility is not 0.
#pragma once

class ZRKCommandHeader;

namespace zrkframe::host {

unsigned int CurrentAvailabilityMode();
// What a user calls an availability mode: "navaddin" (4), "review" (16), "part" (32), and
// "unused" for 8, which no annotation mode chooses.
const char* AvailabilityModeName(unsigned int mode);
bool IsUsableNow(const ZRKCommandHeader& header);
bool IsShown(const ZRKCommandHeader& header);

}  // namespace zrkframe::host
