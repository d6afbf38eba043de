// Commands that construct the module's exported headers as a workbench does; the header list
// owns each header from its construction on.
#include "Actions.h"
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"

namespace zrkframe::host {

namespace {

// A missing word gives false without being parsed, as the size test comes first. The integer is
// reduced to a flag: 0 is false and any other value is true.
bool DefaultState(const std::vector<std::string>& words, std::size_t index) {
  return words.size() > index && ParseInteger(words[index], "DEFAULT") != 0;
}

// check and keepdisplay: ID KEY [DEFAULT]
template <BoundCheckKind kind>
void CheckBoundToKey(CommandContext& context, const std::vector<std::string>& words) {
  // The kind is a template argument, so each instantiation has the same signature as the other
  // handlers and can stand in the command table directly.
  Show(context, ConstructCheckHeader(context.session, kind, words[0], words[1], DefaultState(words, 2)));
}

// prefcheck ID REPOSITORY KEY [pref] [DEFAULT]
void PrefCheck(CommandContext& context, const std::vector<std::string>& words) {
  // next walks over the optional words after the three required ones. For "prefcheck A R K pref 0"
  // it goes from 3 to 4 past "pref" and to 5 past the 0, which equals the word count, so nothing
  // is left over.
  std::size_t next = 3;
  const bool preference = words.size() > next && words[next] == "pref";
  if (preference) ++next;
  const int defaultValue = words.size() > next ? ParseInteger(words[next++], "DEFAULT") : 0;
  // The table's maximum of five words also admits "prefcheck A R K 0 1", where next stops at 4
  // with one word unread. Throwing here, before the construct call, means that such a line makes
  // no header.
  if (words.size() > next) throw ConsoleError("usage: prefcheck ID REPOSITORY KEY [pref] [DEFAULT]");
  Show(context, ConstructPreferenceCheckHeader(context.session, words[0], words[1], words[2], preference,
                                               defaultValue));
}

void NavAddin(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, ConstructNavAddinHeader(context.session, words[0]));
}

void PlainHeader(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, ConstructPlainHeader(context.session, words[0], words[1], words[2]));
}

}  // namespace

// PrefCheck, NavAddin and PlainHeader index their required words unchecked, relying on the minimum
// given here.
std::vector<ConsoleCommand> WorkbenchHeaderCommands() {
  return {
      {"check", "check ID KEY [DEFAULT]",
       "construct a ZRKTPSBrowserCheckHeader bound to KEY of ZRKTPSCheckHdr",
       "check ZRKTPSShowNamesHdr ShowNames 0", 2, 3, CheckBoundToKey<BoundCheckKind::Browser>},
      {"keepdisplay", "keepdisplay ID KEY [DEFAULT]", "construct a ZRKTPSKeepDisplayCheckHeader bound to KEY",
       "keepdisplay ZRKTPSKeepDisplayHdr KeepDisplay 1", 2, 3, CheckBoundToKey<BoundCheckKind::KeepDisplay>},
      {"prefcheck", "prefcheck ID REPOSITORY KEY [pref] [DEFAULT]",
       "construct a ZRKDfuHeaderCheckPreference (pref: in a preference repository)",
       "prefcheck ZRKTPSHighlightHdr ZRKTPSDisplayPrefs Highlight pref 0", 3, 5, PrefCheck},
      {"navaddin", "navaddin ID", "construct a ZRKTPSNavAddinCheckHeader", "navaddin ZRKTPSNavAddinHdr", 1, 1,
       NavAddin},
      {"header", "header ID MODULE COMMAND", "construct a ZRKTPSHeader that starts COMMAND of MODULE",
       "header ZRKTPSShowCaptureHdr ZRKDfcBase ZRKTPSCmdShow", 3, 3, PlainHeader},
  };
}

}  // namespace zrkframe::host
