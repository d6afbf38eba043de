/*
 * Reads the state of a command header into a plain HeaderState and words it for the console.
 * ReadState takes the values from the header, DescribeState turns them into text without touching
 * the header again, and PrintHeaderTable puts that text in the last column of a table of the
 * frame's headers.
 */
#include "HeaderDescription.h"

#include "TextTable.h"

#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::host {

namespace {

// The command state shown as checked for a header that has the check behaviour without being a
// ZRKCheckHeader.
constexpr int kCheckedCommandState = 3;

std::string OrDash(const ZRKString& text) { return text.GetLengthInChar() ? text.str() : "-"; }

// A value other than 0 and 1 still counts as checked but stays visible: 2 gives "checked (2)".
std::string CheckState(int checked) {
  if (checked == 0) return "unchecked";
  if (checked == 1) return "checked";
  return "checked (" + std::to_string(checked) + ")";
}

// With check behaviour, 3 gives "checked (cmd 3)", 0 gives "unchecked (cmd 0)" and 1 stays "cmd
// 1". Without it the number is never interpreted.
std::string CommandState(const HeaderState& state) {
  const std::string command = "cmd " + std::to_string(state.value);
  if (!state.hasCheckBehaviour) return command;
  if (state.value == kCheckedCommandState) return "checked (" + command + ")";
  if (state.value == 0) return "unchecked (" + command + ")";
  return command;
}

}  // namespace

HeaderState ReadState(ZRKCommandHeader& header) {
  HeaderState state;
  const ZRKCheckHeader* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header);
  state.isCheckHeader = check != nullptr;
  state.hasCheckBehaviour = !check && header.GetBehavior() == ZRKAfrHeaderCheck;
  // What value means depends on isCheckHeader: the check flag for a ZRKCheckHeader, the command
  // state for any other header. DescribeState picks the wording by the same flag, so the two must
  // change together.
  state.value = check ? check->IsChecked() : header.GetCmdState();
  state.unavailable = header.IsUnavailable();
  return state;
}

std::string DescribeState(const HeaderState& state) {
  std::string text = state.isCheckHeader ? CheckState(state.value) : CommandState(state);
  if (state.unavailable) text += ", unavailable";
  return text;
}

std::string DescribeState(ZRKCommandHeader& header) { return DescribeState(ReadState(header)); }

void PrintHeaderTable(ZRKFrame& frame, std::ostream& out) {
  TextTable table({"ID", "class", "module", "command class", "visible", "repeatable", "mode 4", "mode 8",
                   "mode 16", "mode 32", "state"});
  for (ZRKCommandHeader* header : frame.Headers()) {
    std::string state = DescribeState(*header);
    // When a lookup by this ID gives another header, commands that find their header by ID reach
    // that one and not the one in this row.
    if (ZRKCommandHeader::GetHeaderFromList(header->GetID(), 0) != header) state += ", shadowed";
    const auto mode = [header](unsigned int bit) { return std::to_string(header->GetAvailability(bit)); };
    table.AddRow({header->GetID().str(), header->IsA(), OrDash(header->GetModule()),
                  OrDash(header->GetCommandClass()), std::to_string(header->GetVisibility()),
                  std::to_string(header->GetRepeatability()), mode(ZRKFrmAvailabilityMode4),
                  mode(ZRKFrmAvailabilityMode8), mode(ZRKFrmAvailabilityMode16),
                  mode(ZRKFrmAvailabilityMode32), state});
  }
  table.Print(out);
}

}  // namespace zrkframe::host
