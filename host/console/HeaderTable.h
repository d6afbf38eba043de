// The console's header table, and one header in full.
#pragma once

#include <ostream>

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::host {

// The frame's headers in the order they were constructed, one row each: ID, class, flags
// (visibility, repeatability and availability in modes 4, 8, 16 and 32), state. A header shadowed
// by a newer one under the same ID says so in its state.
void PrintHeaderTable(ZRKFrame& frame, std::ostream& out);
// What the flags and states of the table mean.
const char* HeaderTableLegend();
// One header in full: its module and command class, and each flag in words.
void PrintHeader(ZRKCommandHeader& header, std::ostream& out);

}  // namespace zrkframe::host
