#include "HeaderTable.h"

#include "HeaderDescription.h"
#include "TextTable.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::host {

const char* HeaderTableLegend() {
  return "columns: ID, class, flags, state; 'headers ID' shows one header in full\n"
         "flags: V visible, R repeatable (- for not), then one sign for each of the modes 4, 8, 16\n"
         "       and 32: + available in that mode, - not\n"
         "state: checked or unchecked for a check header, else the command state (cmd N);\n"
         "       ', unavailable' and ', shadowed' (a newer header has the same ID) may follow\n";
}

namespace {

std::string OrDash(const ZRKString& text) { return text.GetLengthInChar() ? text.str() : "-"; }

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
