/*
 * Reads a header's state into a small value and puts such values into words. Only ReadState asks
 * the header itself; the wording works on the copy, so a state can still be described after the
 * header has changed.
 */
#include "HeaderDescription.h"

#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

// Any value but 0 and 1 counts as checked and is shown with its number, as in "checked (2)".
std::string CheckState(int checked) {
  if (checked == 0) return "unchecked";
  if (checked == 1) return "checked";
  return "checked (" + std::to_string(checked) + ")";
}

// A command header's state is its command state: a check button's 0 and 3 read as unchecked and
// checked, a plain header's 0 as ready for its command.
std::string CommandState(const HeaderState& state) {
  if (state.hasCheckBehaviour && state.value == ZRKAfrCommandChecked) return "checked";
  if (state.hasCheckBehaviour && state.value == ZRKAfrCommandUnchecked) return "unchecked";
  if (state.hasCheckBehaviour) return "command state " + std::to_string(state.value);
  return state.value == 0 ? "command ready" : "command running";
}

}  // namespace

HeaderState ReadState(ZRKCommandHeader& header) {
  HeaderState state;
  const ZRKCheckHeader* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header);
  state.isCheckHeader = check != nullptr;
  // Stays false for a check header whatever its behaviour, so at most one of the two flags is set
  // and value has a single meaning.
  state.hasCheckBehaviour = !check && header.GetBehavior() == ZRKAfrHeaderCheck;
  state.value = check ? check->IsChecked() : header.GetCmdState();
  state.unavailable = header.IsUnavailable();
  return state;
}

// A plain header whose command is running does not count as checked, although its value is not 0.
bool ShowsChecked(const HeaderState& state) {
  return state.isCheckHeader ? state.value != 0
                             : state.hasCheckBehaviour && state.value == ZRKAfrCommandChecked;
}

std::string DescribeState(const HeaderState& state) {
  std::string text = state.isCheckHeader ? CheckState(state.value) : CommandState(state);
  if (state.unavailable) text += ", unavailable";
  return text;
}

std::string DescribeState(ZRKCommandHeader& header) { return DescribeState(ReadState(header)); }

// Adds the raw number even where the words hold it already: a check header at 2 gives "checked (2)
// (check value 2)".
std::string DescribeStateInFull(const HeaderState& state) {
  std::string text = state.isCheckHeader ? CheckState(state.value) : CommandState(state);
  text += state.isCheckHeader ? " (check value " : " (command state ";
  text += std::to_string(state.value) + ")";
  if (state.unavailable) text += ", unavailable";
  return text;
}

}  // namespace zrkframe::host
