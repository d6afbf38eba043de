/*
 * Prints command headers for the console, either all of a frame's headers as a table or one header
 * as a list of named rows. Both views read the headers at the moment of printing and share the
 * same mode list, so their modes come in the same order. Both also mark a header that a lookup by
 * its ID no longer finds.
 */
#include "HeaderTable.h"

#include "HeaderAvailability.h"
#include "HeaderDescription.h"
#include "TextTable.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::host {

namespace {

// The order here is the order of the signs in the flags column. HeaderTableLegend spells out the
// same modes in the same order, so the two must change together.
constexpr unsigned int kModes[] = {ZRKFrmAvailabilityMode4, ZRKFrmAvailabilityMode8, ZRKFrmAvailabilityMode16,
                                   ZRKFrmAvailabilityMode32};

std::string OrDash(const ZRKString& text) { return text.GetLengthInChar() ? text.str() : "-"; }

// "V R -+(+)+": visible, repeatable, then one sign a mode, the current mode's in parentheses.
std::string Flags(const ZRKCommandHeader& header) {
  // A visible, non-repeatable header available only in mode 4, with 16 current, gives "V- +-(-)-".
  std::string flags;
  flags += header.GetVisibility() ? 'V' : '-';
  flags += header.GetRepeatability() ? 'R' : '-';
  flags += ' ';
  for (const unsigned int mode : kModes) {
    const char sign = header.GetAvailability(mode) == ZRKFrmAvailable ? '+' : '-';
    // The braces list three characters, while the parentheses mean one copy of sign; braces there
    // would make a string of two characters. If the current mode is not in kModes, no sign gets
    // parentheses.
    flags += mode == CurrentAvailabilityMode() ? std::string{'(', sign, ')'} : std::string(1, sign);
  }
  return flags;
}

// Compares addresses, not IDs: the lookup by ID must give back this very object, otherwise another
// header has taken its place in the list.
std::string Shadowed(ZRKCommandHeader& header) {
  return ZRKCommandHeader::GetHeaderFromList(header.GetID(), 0) != &header ? ", shadowed" : "";
}

}  // namespace

const char* HeaderTableLegend() {
  return "columns: ID, class, flags, state; 'headers ID' shows one header in full\n"
         "flags: V visible, R repeatable (- for not), then one sign for each availability mode,\n"
         "       navaddin (4), unused (8), review (16) and part (32): + available in that mode,\n"
         "       - not; the sign of the current mode (set by 'mode') is in parentheses\n"
         "state: checked or unchecked for a check button, else command ready or command running;\n"
         "       ', unavailable' and ', shadowed' (a newer header has the same ID) may follow\n";
}

void PrintHeaderTable(ZRKFrame& frame, std::ostream& out) {
  TextTable table({"ID", "class", "flags", "state"});
  for (ZRKCommandHeader* header : frame.Headers())
    table.AddRow(
        {header->GetID().str(), header->IsA(), Flags(*header), DescribeState(*header) + Shadowed(*header)});
  table.Print(out);
}

void PrintHeader(ZRKCommandHeader& header, std::ostream& out) {
  // The first pair is given as the table's column titles, so the header's ID heads the values
  // below it.
  TextTable table({"header", header.GetID().str()});
  table.AddRow({"class", header.IsA()});
  table.AddRow({"module", OrDash(header.GetModule())});
  table.AddRow({"command class", OrDash(header.GetCommandClass())});
  table.AddRow({"visible", std::to_string(header.GetVisibility())});
  table.AddRow({"repeatable", std::to_string(header.GetRepeatability())});
  for (const unsigned int mode : kModes) {
    std::string availability = header.GetAvailability(mode) == ZRKFrmAvailable ? "available" : "unavailable";
    if (mode == CurrentAvailabilityMode()) availability += " (the current mode)";
    table.AddRow({std::string("mode ") + AvailabilityModeName(mode) + " (" + std::to_string(mode) + ")",
                  availability});
  }
  table.AddRow({"state", DescribeStateInFull(ReadState(header)) + Shadowed(header)});
  table.Print(out);
}

}  // namespace zrkframe::host
