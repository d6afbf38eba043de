// Commands on the frame's headers: listing them, building the toolbar, clicking, and
// constructing the module's exported headers as a workbench would.
#include "CommandArguments.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectProbe.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "ResultCode.h"
#include "TextTable.h"

#include "ZRKCmdRep.h"
#include "ZRKCommand.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKFrame.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSClippingPlaneHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTPSNavAddinCheckHeader.h"

namespace zrkframe::host {

namespace {

// Headers a workbench constructs take no mode flags of their own here.
constexpr unsigned int kWorkbenchHeaderFlags = 0;
// Used only in the printed text. The two check header constructors take a key but no repository,
// so changing this name would change what the console says, not where the headers keep their
// state.
constexpr const char* kCheckRepository = "ZRKTPSCheckHdr";

void Headers(CommandContext& context, const std::vector<std::string>&) {
  PrintHeaderTable(context.session.Frame(), context.out);
}

void Toolbar(CommandContext& context, const std::vector<std::string>&) {
  // The probe is set up before BuildToolbar so that its report can cover what building the buttons
  // causes.
  const EffectProbe probe(context.session);
  const std::vector<ZRKCmdRep*> buttons = context.session.Frame().BuildToolbar();
  context.out << "toolbar: " << buttons.size() << " buttons\n";
  TextTable table({"button", "class", "state"});
  for (const ZRKCmdRep* button : buttons) {
    ZRKCommandHeader* header = button->GetHeader();
    // A button without a header gets no row, although the count printed above includes it.
    if (header) table.AddRow({header->GetID().str(), header->IsA(), DescribeState(*header)});
  }
  table.Print(context.out);
  probe.Report(context.out);
}

void Click(CommandContext& context, const std::vector<std::string>& words) {
  // The lookup comes before any output, so an unknown ID ends in its error without a "click" line
  // before it.
  ZRKCommandHeader& header = FindListedHeader(words[0]);
  context.out << "click " << header.GetID().str() << " (" << header.IsA() << ")\n";
  const EffectProbe probe(context.session);
  // The command may already have asked for its delayed destruction, as those of ZRKDfcBase do in
  // Execute. Its name is therefore read at once and the pointer is not kept.
  const ZRKCommand* command = context.session.Frame().Click(&header);
  if (command) {
    context.out << "  command started: " << command->GetName().str() << '\n';
  } else {
    context.out << "  no command started\n";
  }
  probe.Report(context.out);
}

// clip ID OBJECT: what the browser does when a capture becomes current.
void Clip(CommandContext& context, const std::vector<std::string>& words) {
  ZRKCommandHeader& listed = FindListedHeader(words[0]);
  ZRKTPSClippingPlaneHeader* header = ZRKSysDynamicCast<ZRKTPSClippingPlaneHeader>(&listed);
  if (!header) throw ConsoleError("header '" + words[0] + "' is not a ZRKTPSClippingPlaneHeader");
  // An object name may hold blanks without being quoted: "clip TPSClippingPlane Front capture"
  // arrives as three words, and joining from index 1 gives "Front capture". This is why the
  // command table sets no upper limit for clip.
  const std::string name = JoinWords(words, 1);
  // The result is dropped: the call is here for the error it raises on an unknown name, before a
  // path is asked for.
  FindObject(context.session.Part(), name);
  ZRKPathElement* path = context.session.Part().PathTo(name);
  if (!path) throw ConsoleError("no path to '" + name + "'");
  const EffectProbe probe(context.session);
  const HRESULT result = header->ApplyClippingPlaneToCapture(path);
  // The path from PathTo is owned here and is released as soon as the header has used it.
  path->Release();
  context.out << "ApplyClippingPlaneToCapture(" << name << "): " << ResultName(result) << '\n';
  probe.Report(context.out);
}

// Constructs a header as a workbench does; the header list owns it from then on.
template <class Construct>
void ConstructHeader(CommandContext& context, const char* className, const std::string& binding,
                     Construct construct) {
  // The header is built through a callback so that the probe exists before the constructor runs
  // and can report what the constructor itself does.
  const EffectProbe probe(context.session);
  ZRKCommandHeader* header = construct();
  if (!header) throw ConsoleError(std::string("cannot construct a ") + className);
  context.out << "constructed " << header->IsA() << ' ' << header->GetID().str() << binding << ": "
              << DescribeState(*header) << '\n';
  probe.Report(context.out);
}

// Gives 0 when the word is absent and otherwise reduces the integer to 0 or 1, so "5" becomes 1. A
// word that is no integer, such as "yes", ends in an error that names DEFAULT.
unsigned char DefaultState(const std::vector<std::string>& words, std::size_t index) {
  return words.size() > index && ParseInteger(words[index], "DEFAULT") != 0 ? 1 : 0;
}

void Check(CommandContext& context, const std::vector<std::string>& words) {
  // The ID is checked first, so an empty one is refused before DEFAULT is read or anything is
  // constructed.
  const std::string& id = NewHeaderId(words[0]);
  const unsigned char state = DefaultState(words, 2);
  ConstructHeader(context, "ZRKTPSBrowserCheckHeader", " (key " + words[1] + " in " + kCheckRepository + ")", [&] {
    return new ZRKTPSBrowserCheckHeader(id.c_str(), words[1].c_str(), state, kWorkbenchHeaderFlags);
  });
}

void KeepDisplay(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  const unsigned char state = DefaultState(words, 2);
  ConstructHeader(context, "ZRKTPSKeepDisplayCheckHeader", " (key " + words[1] + " in " + kCheckRepository + ")",
                  [&] {
                    return new ZRKTPSKeepDisplayCheckHeader(id.c_str(), words[1].c_str(), state,
                                                            kWorkbenchHeaderFlags);
                  });
}

// prefcheck ID REPOSITORY KEY [pref] [DEFAULT]
void PrefCheck(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& id = NewHeaderId(words[0]);
  const std::string& repository = words[1];
  const std::string& key = words[2];
  std::size_t next = 3;
  // The optional words are read from left to right with next as the cursor. For "MemGlow
  // ZRKTPSPrefs Glow pref 0", word 3 is "pref" and moves next to 4, word 4 gives the default 0,
  // and next ends at 5, the number of words.
  const bool preference = words.size() > next && words[next] == "pref";
  if (preference) ++next;
  // Unlike DefaultState, this passes the integer on as typed; it is 0 when absent.
  const int defaultValue = words.size() > next ? ParseInteger(words[next++], "DEFAULT") : 0;
  // The command table lets five words through because of "pref". Without it only four make sense:
  // "ID REPOSITORY KEY 0 1" stops with next at 4 and one word left over, which is refused here.
  if (words.size() > next) throw ConsoleError("usage: prefcheck ID REPOSITORY KEY [pref] [DEFAULT]");

  // Added only once the whole line has been accepted, so a usage error leaves no repository
  // behind, and before the header is constructed on it.
  context.session.Repositories().Add(preference ? RepositoryKind::Preferences : RepositoryKind::Settings, repository);
  const std::string binding = " (key " + key + " in " + (preference ? "preferences " : "settings ") + repository + ")";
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
  // Neither the module nor the command name is checked here. A header for a module that does not
  // exist is still constructed, and the failure shows when it is clicked.
  ConstructHeader(context, "ZRKTPSHeader", " (command " + words[2] + " of " + words[1] + ")", [&] {
    return new ZRKTPSHeader(id.c_str(), words[1].c_str(), words[2].c_str(), nullptr, kWorkbenchHeaderFlags);
  });
}

}  // namespace

std::vector<ConsoleCommand> HeaderCommands() {
  // The two numbers in each entry are the fewest and the most words after the command's name. The
  // handlers index words without checking its size, so the lower bound must cover each index a
  // handler reads unconditionally: PrefCheck reads words[2] and needs 3.
  return {
      {"headers", "headers", "the header list as a table", 0, 0, Headers},
      {"toolbar", "toolbar", "build the toolbar buttons (CreateToolbarRep) and show them", 0, 0, Toolbar},
      {"click", "click ID", "click the header listed under ID and tell what it did", 1, 1, Click},
      {"clip", "clip ID OBJECT", "hand the path of OBJECT to the clipping-plane header ID", 2, kAnyWordCount, Clip},
      {"check", "check ID KEY [DEFAULT]", "construct a ZRKTPSBrowserCheckHeader bound to KEY of ZRKTPSCheckHdr", 2,
       3, Check},
      {"keepdisplay", "keepdisplay ID KEY [DEFAULT]", "construct a ZRKTPSKeepDisplayCheckHeader bound to KEY", 2, 3,
       KeepDisplay},
      {"prefcheck", "prefcheck ID REPOSITORY KEY [pref] [DEFAULT]",
       "construct a ZRKDfuHeaderCheckPreference (pref: in a preference repository)", 3, 5, PrefCheck},
      {"navaddin", "navaddin ID", "construct a ZRKTPSNavAddinCheckHeader", 1, 1, NavAddin},
      {"header", "header ID MODULE COMMAND", "construct a ZRKTPSHeader that starts COMMAND of MODULE", 3, 3,
       PlainHeader},
  };
}

}  // namespace zrkframe::host
