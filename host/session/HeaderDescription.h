// What the console shows of headers: their state in words and the header table.
#pragma once

#include <ostream>
#include <string>

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::host {

// What a header shows of its state, read without formatting it: the click report reads it for
// every listed header before and after each command.
struct HeaderState {
  bool isCheckHeader = false;
  bool hasCheckBehaviour = false;
  bool unavailable = false;
  int value = 0;  // the check value of a check header, else the command state

  bool operator==(const HeaderState&) const = default;
};

HeaderState ReadState(ZRKCommandHeader& header);
std::string DescribeState(const HeaderState& state);

// "checked", "unchecked" or "checked (2)" for a check header; "checked (cmd 3)" or
// "unchecked (cmd 0)" for a command header with check behaviour; "cmd N" otherwise. An
// unavailable header adds ", unavailable".
std::string DescribeState(ZRKCommandHeader& header);


// The frame's headers in the order they were constructed, one row each: ID, class, flags
// (visibility, repeatability and availability in modes 4, 8, 16 and 32), state. A header shadowed
// by a newer one under the same ID says so in its state.
void PrintHeaderTable(ZRKFrame& frame, std::ostream& out);
// What the flags and states of the table mean.
const char* HeaderTableLegend();
// One header in full: its module and command class, and each flag in words.
void PrintHeader(ZRKCommandHeader& header, std::ostream& out);

}  // namespace zrkframe::host
