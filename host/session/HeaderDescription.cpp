#include "HeaderDescription.h"

#include "TextTable.h"

#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::host {

namespace {

std::string OrDash(const ZRKString& text) { return text.GetLengthInChar() ? text.str() : "-"; }

std::string CheckState(int checked) {
  if (checked == 0) return "unchecked";
  if (checked == 1) return "checked";
  return "checked (" + std::to_string(checked) + ")";
}

std::string CommandState(const HeaderState& state) {
  std::string command = "cmd " + std::to_string(state.value);
  if (!state.hasCheckBehaviour) return command;
  if (state.value == ZRKAfrCommandChecked) return "checked (" + command + ")";
  if (state.value == ZRKAfrCommandUnchecked) return "unchecked (" + command + ")";
  return command;
}

}  // namespace

HeaderState ReadState(ZRKCommandHeader& header) {
  HeaderState state;
  const ZRKCheckHeader* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header);
  state.isCheckHeader = check != nullptr;
  state.hasCheckBehaviour = !check && header.GetBehavior() == ZRKAfrHeaderCheck;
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

const char* HeaderTableLegend() {
  return "columns: ID, class, flags, state; 'headers ID' shows one header in full\n"
         "flags: V visible, R repeatable (- for not), then one sign for each of the modes 4, 8, 16\n"
         "       and 32: + available in that mode, - not\n"
         "state: checked or unchecked for a check header, else the command state (cmd N);\n"
         "       ', unavailable' and ', shadowed' (a newer header has the same ID) may follow\n";
}

namespace {

std::string Flags(const ZRKCommandHeader& header) {
  std::string flags;
  flags += header.GetVisibility() ? 'V' : '-';
  flags += header.GetRepeatability() ? 'R' : '-';
  flags += ' ';
  for (const unsigned int mode :
       {ZRKFrmAvailabilityMode4, ZRKFrmAvailabilityMode8, ZRKFrmAvailabilityMode16, ZRKFrmAvailabilityMode32})
    flags += header.GetAvailability(mode) == ZRKFrmAvailable ? '+' : '-';
  return flags;
}

std::string TableState(ZRKCommandHeader& header) {
  std::string state = DescribeState(header);
  if (ZRKCommandHeader::GetHeaderFromList(header.GetID(), 0) != &header) state += ", shadowed";
  return state;
}

}  // namespace

void PrintHeaderTable(ZRKFrame& frame, std::ostream& out) {
  TextTable table({"ID", "class", "flags", "state"});
  for (ZRKCommandHeader* header : frame.Headers())
    table.AddRow({header->GetID().str(), header->IsA(), Flags(*header), TableState(*header)});
  table.Print(out);
}

void PrintHeader(ZRKCommandHeader& header, std::ostream& out) {
  TextTable table({"header", header.GetID().str()});
  table.AddRow({"class", header.IsA()});
  table.AddRow({"module", OrDash(header.GetModule())});
  table.AddRow({"command class", OrDash(header.GetCommandClass())});
  table.AddRow({"visible", std::to_string(header.GetVisibility())});
  table.AddRow({"repeatable", std::to_string(header.GetRepeatability())});
  for (const unsigned int mode :
       {ZRKFrmAvailabilityMode4, ZRKFrmAvailabilityMode8, ZRKFrmAvailabilityMode16, ZRKFrmAvailabilityMode32})
    table.AddRow({"mode " + std::to_string(mode),
                  header.GetAvailability(mode) == ZRKFrmAvailable ? "available" : "unavailable"});
  table.AddRow({"state", TableState(header)});
  table.Print(out);
}

}  // namespace zrkframe::host
