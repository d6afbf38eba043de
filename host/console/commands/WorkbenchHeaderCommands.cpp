// Commands that construct the module's exported headers as a workbench does; the header list
// owns each header from its construction on.
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectProbe.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTPSNavAddinCheckHeader.h"

namespace zrkframe::host {

namespace {

// Headers a workbench constructs take no mode flags of their own here.
constexpr unsigned int kWorkbenchHeaderFlags = 0;
constexpr const char* kCheckRepository = "ZRKTPSCheckHdr";

// Constructs a header as a workbench does; the header list owns it from then on.
template <class Construct>
void ConstructHeader(CommandContext& context, const char* className, const std::string& binding, Construct construct) {
  const EffectProbe probe(context.session);
  ZRKCommandHeader* header = construct();
  if (!header) throw ConsoleError(std::string("cannot construct a ") + className);
  context.out << "constructed " << header->IsA() << ' ' << header->GetID().str() << ": " << DescribeState(*header)
              << '\n';
  if (!binding.empty()) context.out << "  " << binding << '\n';
  probe.Report(context.out);
}

unsigned char DefaultState(const std::vector<std::string>& words, std::size_t index) {
  return words.size() > index && ParseInteger(words[index], "DEFAULT") != 0 ? 1 : 0;
}

// check and keepdisplay: ID KEY [DEFAULT]
template <class BoundCheckHeader>
void CheckBoundToKey(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  const std::string& key = words[1];
  const unsigned char state = DefaultState(words, 2);
  ConstructHeader(context, BoundCheckHeader::ClassName(), "key " + key + " in " + kCheckRepository,
                  [&] { return new BoundCheckHeader(id.c_str(), key.c_str(), state, kWorkbenchHeaderFlags); });
}

// prefcheck ID REPOSITORY KEY [pref] [DEFAULT]
void PrefCheck(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  const std::string& repository = words[1];
  const std::string& key = words[2];
  std::size_t next = 3;
  const bool preference = words.size() > next && words[next] == "pref";
  if (preference) ++next;
  const int defaultValue = words.size() > next ? ParseInteger(words[next++], "DEFAULT") : 0;
  if (words.size() > next) throw ConsoleError("usage: prefcheck ID REPOSITORY KEY [pref] [DEFAULT]");

  context.session.Repositories().Add(preference ? RepositoryKind::Preferences : RepositoryKind::Settings, repository);
  const std::string binding = "key " + key + " in " + (preference ? "preferences " : "settings ") + repository;
  ConstructHeader(context, "ZRKDfuHeaderCheckPreference", binding, [&] {
    return new ZRKDfuHeaderCheckPreference(id.c_str(), repository.c_str(), key.c_str(), preference ? 1 : 0,
                                           defaultValue, kWorkbenchHeaderFlags);
  });
}

void NavAddin(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  ConstructHeader(context, "ZRKTPSNavAddinCheckHeader", "",
                  [&] { return new ZRKTPSNavAddinCheckHeader(id.c_str(), "", kWorkbenchHeaderFlags); });
}

void PlainHeader(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  ConstructHeader(context, "ZRKTPSHeader", "command " + words[2] + " of " + words[1], [&] {
    return new ZRKTPSHeader(id.c_str(), words[1].c_str(), words[2].c_str(), nullptr, kWorkbenchHeaderFlags);
  });
}

}  // namespace

std::vector<ConsoleCommand> WorkbenchHeaderCommands() {
  return {
      {"check", "check ID KEY [DEFAULT]", "construct a ZRKTPSBrowserCheckHeader bound to KEY of ZRKTPSCheckHdr",
       "check ZRKTPSShowNamesHdr ShowNames 0", 2, 3, CheckBoundToKey<ZRKTPSBrowserCheckHeader>},
      {"keepdisplay", "keepdisplay ID KEY [DEFAULT]", "construct a ZRKTPSKeepDisplayCheckHeader bound to KEY",
       "keepdisplay ZRKTPSKeepDisplayHdr KeepDisplay 1", 2, 3, CheckBoundToKey<ZRKTPSKeepDisplayCheckHeader>},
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
