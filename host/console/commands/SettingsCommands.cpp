// Commands on the settings as a user sees them: every repository with its keys, the headers bound
// to each key and their defaults; writing a key, resetting to the defaults, a profile to a file
// and back, and the copies of damaged files kept aside.
#include <algorithm>

#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectText.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "RepositoryContent.h"
#include "SessionNames.h"
#include "SettingsActions.h"
#include "SettingsCatalog.h"
#include "SettingsProfileTransfer.h"
#include "SettingsRecovery.h"
#include "SettingsReset.h"
#include "Suggestion.h"
#include "TextTable.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

namespace zrkframe::host {

namespace {

// "bound: ID STATE, ...; default D, changed" for a key that headers read; empty otherwise.
std::string BindingLine(const SettingEntry& entry) {
  // The result reads like "bound: A on, B off, read once; default 1, changed", where the marks
  // after a state belong to that header and those after the semicolon to the key. PrintCatalog
  // leaves the line out when it is empty.
  if (entry.headers.empty()) return {};
  std::string line = "bound:";
  for (const BoundHeaderEntry& bound : entry.headers) {
    // Comparing addresses finds the first element, which works because the loop takes references
    // and not copies.
    line += (&bound == &entry.headers.front() ? " " : ", ") + bound.header->GetID().str() + " " +
            DescribeState(*bound.header);
    if (!bound.followsChanges) line += ", read once";
    if (bound.perWorkbench) line += ", per workbench";
  }
  // One number can be shown only when the entry carries a single default; otherwise the line says
  // that the defaults differ.
  if (entry.defaultValue) {
    line += "; default " + std::to_string(*entry.defaultValue);
  } else {
    line += "; defaults differ";
  }
  if (entry.Changed()) line += ", changed";
  return line;
}

void PrintCatalog(const HostSession& session, const std::vector<RepositoryEntry>& catalog,
                  std::ostream& out) {
  for (const RepositoryEntry& repository : catalog) {
    const char* kind = KindName(repository.name.kind);
    // Thrown while printing, so the repositories before this one are already on the output.
    if (!repository.opened)
      throw ConsoleError(std::string("cannot open the ") + kind + " repository '" + repository.name.name +
                         "'");
    out << kind << ' ' << repository.name.name << " (" << session.ShownPath(repository.filePath) << ")\n";
    // A repository can list keys without storing any of them, so the values are looked at and not
    // just whether there are keys. Each such key is still printed below, with its own "(nothing
    // stored)".
    const bool storesSomething =
        std::any_of(repository.keys.begin(), repository.keys.end(),
                    [](const SettingEntry& entry) { return entry.stored.has_value(); });
    if (!storesSomething) out << "  nothing stored\n";
    for (const SettingEntry& entry : repository.keys) {
      out << "  " << ShownKey(entry.key);
      if (entry.stored) {
        out << " =";
        // A key holds a list of integers, shown in stored order with a blank before each.
        for (const int value : *entry.stored) out << ' ' << value;
        out << '\n';
      } else {
        out << " (nothing stored)\n";
      }
      if (const std::string bound = BindingLine(entry); !bound.empty()) out << "    " << bound << '\n';
    }
  }
}

// settings [REPOSITORY] | settings find TEXT
void Settings(CommandContext& context, const std::vector<std::string>& words) {
  HostSession& session = context.session;
  context.out << "settings folder: " << session.ShownPath(session.Frame().SettingsFolder()) << '\n';
  // Only two words make a search: "settings find" alone goes on below and is taken as a repository
  // named find. Any other pair of words is a usage error.
  if (words.size() == 2 && words[0] == "find") {
    const std::vector<RepositoryEntry> found = FindSettings(CatalogSettings(session), words[1]);
    if (found.empty()) context.out << "nothing matches '" << words[1] << "'\n";
    PrintCatalog(session, found, context.out);
    return;
  }
  if (words.size() == 2) throw ConsoleError("usage: settings [REPOSITORY] | settings find TEXT");
  if (words.empty()) return PrintCatalog(session, CatalogSettings(session), context.out);
  // Any name opens a repository, so a typo would show an empty one: a name is offered, and shown,
  // once it holds a key.
  const std::vector<std::string> offered = OfferedRepositoryNames(session);
  // The user gives a name without a kind, so both kinds are read, and a key in either is enough.
  const bool holds = !ReadRepository({RepositoryKind::Settings, words[0]}).values.empty() ||
                     !ReadRepository({RepositoryKind::Preferences, words[0]}).values.empty();
  if (!holds && std::find(offered.begin(), offered.end(), words[0]) == offered.end())
    throw ConsoleError("no settings or preferences are stored under '" + words[0] + "' yet" +
                       Suggestion(words[0], offered));
  // Reached only once the name is accepted, so a mistyped one is not added to the session's known
  // repositories. Both kinds are added before the catalog is built for the name.
  KnownRepositories& known = session.Repositories();
  for (const RepositoryKind kind : {RepositoryKind::Settings, RepositoryKind::Preferences})
    known.Add(kind, words[0]);
  PrintCatalog(session, CatalogSettings(session, words[0]), context.out);
}

// set REPOSITORY KEY VALUE...
void Set(CommandContext& context, const std::vector<std::string>& words) {
  // All values are parsed before SetSetting is called, so a throw at the last word leaves the
  // repository as it was. For "set ZRKTPSCheckHdr ShowNames 1" the list is just 1, the words
  // before it being repository and key.
  std::vector<int> values;
  for (std::size_t i = 2; i < words.size(); ++i) values.push_back(ParseInteger(words[i], "VALUE"));
  Show(context, SetSetting(context.session, words[0], words[1], values));
}

// reset REPOSITORY [KEY] | reset --all
void Reset(CommandContext& context, const std::vector<std::string>& words) {
  // A scope left with neither field set stands for every repository; with only the repository set
  // it covers all of that repository's keys.
  ResetScope scope;
  if (words[0] == "--all") {
    if (words.size() > 1) throw ConsoleError("usage: reset REPOSITORY [KEY] | reset --all");
  } else {
    scope.repository = words[0];
    if (words.size() > 1) scope.key = words[1];
  }
  std::vector<RepositoryChanges> plan = PlanReset(context.session, scope);
  // The plan holds only what would change, so an empty one ends the command before anything is
  // applied.
  if (plan.empty()) {
    context.out << "nothing to reset: every key holds its default\n";
    return;
  }
  Show(context, ApplySettings(context.session, Action::ResetSettings, std::move(plan)));
}

// export FILE [REPOSITORY...]
void Export(CommandContext& context, const std::vector<std::string>& words) {
  // Needs at least the file name in words, which the table's minimum of 1 asks for. No further
  // words leave the list empty, and that means every repository.
  const std::vector<std::string> names(words.begin() + 1, words.end());
  context.out << ExportProfile(context.session, words[0], names).summary << '\n';
}

void PrintPlan(const std::vector<RepositoryChanges>& plan, std::ostream& out) {
  // Used for import's dry run and for recover's comparison, so both show changes in the same form;
  // a repository's notes follow its changes.
  for (const RepositoryChanges& repository : plan) {
    for (const KeyChange& change : repository.changes)
      out << "  " << ChangeText(repository.name, change) << '\n';
    for (const std::string& note : repository.notes) out << "  note: " << note << '\n';
  }
}

// import FILE [--dry-run]
void Import(CommandContext& context, const std::vector<std::string>& words) {
  // The count alone marks a dry run, and the check after it refuses any other second word before
  // the profile is read, so a misspelt option never turns into a real import.
  const bool dryRun = words.size() == 2;
  if (dryRun && words[1] != "--dry-run") throw ConsoleError("usage: import FILE [--dry-run]");
  // Planned the same way with or without --dry-run, so the dry run lists the very changes that an
  // import at that moment would hand to ApplySettings.
  std::vector<RepositoryChanges> plan = PlanImport(context.session, words[0]);
  if (plan.empty()) {
    context.out << "nothing to import: every key of " << words[0] << " is stored as it holds it\n";
    return;
  }
  // Counted while the plan is still whole: the call at the end moves it away.
  const std::string count = Counted(KeyCount(plan), "key", "keys");
  if (dryRun) {
    context.out << "importing " << words[0] << " would change " << count << ":\n";
    PrintPlan(plan, context.out);
    return;
  }
  Show(context, ApplySettings(context.session, Action::ImportProfile, std::move(plan), words[0]));
}

std::string CopyState(const ZRKKeptAsideCopy& copy) {
  // The order decides: an unusable copy is reported as such whatever its parses flag says, and
  // only a usable one is told apart as parsing or damaged.
  if (!copy.usable) return "unusable: " + copy.problem;
  if (copy.parses) return "parses";
  return "damaged, " + copy.problem;
}

void PrintCopies(const HostSession& session, const std::vector<RepositoryCopies>& listed, std::ostream& out) {
  if (listed.empty()) out << "no copy is kept aside\n";
  for (const RepositoryCopies& repository : listed) {
    out << KindName(repository.name.kind) << ' ' << repository.name.name << '\n';
    // One table for each repository, so a long path in one does not widen the columns of the
    // others.
    TextTable table({"copy", "path", "when", "bytes", "state"});
    for (const ZRKKeptAsideCopy& copy : repository.copies) {
      // The label in the first column is what the user types back as COPY.
      table.AddRow({CopyLabel(copy), session.ShownPath(copy.path), ModifiedText(copy),
                    std::to_string(copy.size), CopyState(copy)});
    }
    table.Print(out);
  }
}

void PrintDifference(const CopyDifference& difference, std::ostream& out) {
  // Lines of the copy that could not be taken over come first, since the changes below are worked
  // out without them.
  for (const std::string& skipped : difference.contents.skippedLines)
    out << "  left out, " << skipped << '\n';
  if (difference.changes.empty()) out << "  the copy holds what the repository holds\n";
  // Wraps the difference as a plan of one repository; PrintPlan reads only its name, changes and
  // notes, so the last two fields are fillers. It runs even without changes, as there may still be
  // notes.
  PrintPlan({{difference.name, difference.changes, difference.notes, false, {}}}, out);
}

// recover [REPOSITORY [COPY [--dry-run]]]
void Recover(CommandContext& context, const std::vector<std::string>& words) {
  HostSession& session = context.session;
  // The number of words picks the action: none lists the copies of every repository, one those of
  // the repository named, two restore a copy and three compare it without restoring.
  if (words.size() < 2) {
    return PrintCopies(
        session, ListKeptAside(session, words.empty() ? std::nullopt : std::optional(words[0])), context.out);
  }
  const bool dryRun = words.size() == 3;
  if (dryRun && words[2] != "--dry-run") throw ConsoleError("usage: recover [REPOSITORY [COPY [--dry-run]]]");
  // Returns before RestoreCopy, the only call here that replaces a repository's state.
  if (dryRun) {
    const CopyDifference difference = CompareKeptAside(session, words[0], words[1]);
    context.out << "restoring " << session.ShownPath(difference.copy.path) << " would change:\n";
    PrintDifference(difference, context.out);
    return;
  }
  Show(context, RestoreCopy(session, words[0], words[1]));
}

}  // namespace

// The numbers bound the words after the name, and the handlers index on the strength of them: Set
// reads words[0] and words[1] unchecked because its minimum is 3, and Import takes a second word
// for its option because its maximum is 2.
std::vector<ConsoleCommand> SettingsCommands() {
  return {
      {"settings", "settings [REPOSITORY] | settings find TEXT",
       "every setting, or those of REPOSITORY, or those whose repository, key or bound header holds TEXT",
       "settings ZRKTPSCheckHdr", 0, 2, Settings,
       "Each key shows what it stores and, under it, the headers bound to it, the default they show\n"
       "when nothing is stored, and 'changed' when the stored value differs from that default.\n"},
      {"set", "set REPOSITORY KEY VALUE...", "store VALUE (integers) under KEY and save the repository",
       "set ZRKTPSCheckHdr ShowNames 1", 3, kAnyWordCount, Set},
      {"reset", "reset REPOSITORY [KEY] | reset --all",
       "reset a key, a repository or every repository to the defaults of the bound headers",
       "reset ZRKTPSCheckHdr", 1, 2, Reset,
       "A key that headers are bound to gets the default they declare, so that they show now what\n"
       "they show after a restart; a key no header declares a default for is removed.\n"},
      {"export", "export FILE [REPOSITORY...]", "write every repository, or those named, to the profile FILE",
       "export profile.zrkprofile", 1, kAnyWordCount, Export},
      {"import", "import FILE [--dry-run]",
       "write the keys of the profile FILE into the repositories; --dry-run shows what would change",
       "export profile.zrkprofile; import profile.zrkprofile --dry-run", 1, 2, Import,
       "The keys are written through each repository and merged with what other processes save;\n"
       "keys the profile does not hold stay. A damaged or newer profile is refused with its line.\n"},
      {"recover", "recover [REPOSITORY [COPY [--dry-run]]]",
       "list the copies of damaged files kept aside, or restore COPY as the repository's new state",
       "recover", 0, 3, Recover,
       "COPY is the number recover lists: 2 for FILE.corrupt-2, r1 for FILE.replaced-1. A restore\n"
       "keeps the state it replaces as the next FILE.replaced-N; --dry-run shows what it would change.\n"},
  };
}

}  // namespace zrkframe::host
