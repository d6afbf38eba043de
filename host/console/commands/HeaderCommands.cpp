// Commands on the frame's headers: listing them, building the toolbar, clicking, and handing the
// clipping-plane header a capture's path.
#include "Actions.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HeaderAvailability.h"
#include "HeaderTable.h"
#include "HostSession.h"
#include "Lookup.h"
#include "PrintableText.h"
#include "ResultCode.h"

#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

// headers [ID]
void Headers(CommandContext& context, const std::vector<std::string>& words) {
  if (words.empty()) return PrintHeaderTable(context.session.Frame(), context.out);
  PrintHeader(FindListedHeader(words[0]), context.out);
}

void Toolbar(CommandContext& context, const std::vector<std::string>&) {
  Show(context, BuildToolbar(context.session));
}

// A window greys out a header that is unavailable in the current mode; the console still clicks
// it, as a script may mean to, and says so.
void ClickHeader(CommandContext& context, const std::vector<std::string>& words) {
  ZRKCommandHeader& header = FindListedHeader(words[0]);
  if (!IsUsableNow(header)) {
    const unsigned int mode = CurrentAvailabilityMode();
    context.out << "warning: " << Printable(words[0]) << " is unavailable in the current mode, "
                << AvailabilityModeName(mode) << " (" << mode << "); a window shows it greyed out\n";
  }
  Show(context, Click(context.session, header, context.effects.starting));
}

// clip ID OBJECT: what the browser does when a capture becomes current.
void Clip(CommandContext& context, const std::vector<std::string>& words) {
  const std::string object = JoinWords(words, 1);
  const Effect effect = ClipCapture(context.session, words[0], object);
  Show(context, effect);
  if (effect.result && FAILED(*effect.result))
    throw ConsoleError("the clipping-plane header " + words[0] + " did not take '" + object +
                       "': " + ResultWords(*effect.result));
}

}  // namespace

std::vector<ConsoleCommand> HeaderCommands() {
  return {
      {"headers", "headers [ID]", "the header list as a table, or the header listed under ID in full",
       "headers", 0, 1, Headers, HeaderTableLegend()},
      {"toolbar", "toolbar", "build the toolbar buttons (CreateToolbarRep) and show them", "toolbar", 0, 0,
       Toolbar},
      {"click", "click ID", "click the header listed under ID and tell what it did",
       "click ZRKTPSCmdHideAllHdr", 1, 1, ClickHeader},
      {"clip", "clip ID OBJECT", "hand the path of OBJECT to the clipping-plane header ID",
       "clip TPSClippingPlane Front capture", 2, kAnyWordCount, Clip},
  };
}

}  // namespace zrkframe::host
