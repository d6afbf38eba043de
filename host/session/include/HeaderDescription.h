// A header's state as a value, and in the words hosts and macros show it in.
#pragma once

#include <string>

class ZRKCommandHeader;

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

// "checked", "unchecked" or "checked (2)" for a check header; "checked" or "unchecked" for a
// command header with check behaviour (command states 3 and 0); "command ready" (command state
// 0) or "command running" otherwise. An unavailable header adds ", unavailable".
std::string DescribeState(ZRKCommandHeader& header);
// The same words with the number they stand for: "checked (check value 1)", "command ready
// (command state 0)".
std::string DescribeStateInFull(const HeaderState& state);

}  // namespace zrkframe::host
