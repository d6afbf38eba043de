/*
 * Writes an Effect as lines of text for the console. PrintStart gives the heading of a click
 * before its command runs, and PrintEffect gives the rest once the action is done: its switch
 * prints the part peculiar to the action, then either returns or goes on to PrintChanges, which
 * lists the changes line by line. UnsavedMessage stands apart and builds an error text from the
 * same effect. Nothing is kept between calls; all output depends on the effect, the stream and the
 * session's way of showing paths.
 */
#include "EffectText.h"

#include "HostSession.h"
#include "MenuTree.h"
#include "PrintableText.h"
#include "RepositoryContent.h"
#include "ResultCode.h"
#include "SettingsChanges.h"
#include "TextTable.h"

namespace zrkframe::host {

namespace {

// Every name an effect tells comes from outside: the settings files, the modules, the part.
std::string P(const std::string& text) { return Printable(text); }

const char* OnOff(bool on) { return on ? "on" : "off"; }

// An operation Op with arguments a=1 and b=2, handed set S and a path, gives "Op(a=1, b=2)", then
// on the next line "    with set 'S', a path".
std::string CallText(const ServicesCall& call) {
  std::string text = call.operation + "(";
  for (std::size_t i = 0; i < call.arguments.size(); ++i)
    text += (i ? ", " : "") + call.arguments[i].first + "=" + std::to_string(call.arguments[i].second);
  text += ")";
  // What the call was handed goes on a line of its own, so that a trace fits a narrow terminal.
  std::vector<std::string> handed;
  if (call.set) handed.push_back("set '" + P(*call.set) + "'");
  if (call.capture) handed.push_back("capture '" + P(*call.capture) + "'");
  if (call.transformation) handed.emplace_back("a transformation");
  if (call.path) handed.emplace_back("a path");
  // The first item brings the line break and "with", later ones a comma; with nothing handed over
  // the text ends at the closing parenthesis.
  for (std::size_t i = 0; i < handed.size(); ++i) text += (i ? ", " : "\n    with ") + handed[i];
  return text;
}

// Prints the key changes first, then how saving went. The two save lines are tested separately, so
// a repository that was neither saved nor failed to save shows only its keys.
void PrintRepository(const RepositoryEffect& repository, const HostSession& session, std::ostream& out) {
  // Every kind other than Settings is called a preference.
  const char* what = repository.repository.kind == RepositoryKind::Settings ? "setting" : "preference";
  const std::string name = P(repository.repository.name);
  for (const KeyChange& change : repository.keys) {
    // No value now means the key was removed. The value it had is not printed here, though the
    // JSON output carries it as "before".
    if (!change.now) {
      out << "  " << what << " removed: " << name << ' ' << ShownKey(change.key) << '\n';
    } else {
      out << "  " << what << " written: " << name << ' ' << ShownKey(change.key) << " = "
          << ValuesText(*change.now) << " (was " << (change.before ? ValuesText(*change.before) : "unset")
          << ")\n";
    }
  }
  if (repository.saved)
    out << "  saved: " << name << " -> " << P(session.ShownPath(repository.filePath)) << '\n';
  if (repository.saveFailure) out << "  save failed: " << P(*repository.saveFailure) << '\n';
}

// What changed, one indented line each.
void PrintChanges(const Effect& effect, const HostSession& session, std::ostream& out) {
  for (const std::string& module : effect.modulesLoaded) out << "  module loaded: " << P(module) << '\n';
  for (const RepositoryEffect& repository : effect.repositories) PrintRepository(repository, session, out);
  for (const ServicesCall& call : effect.servicesCalls)
    out << "  services called: " << CallText(call) << '\n';
  // The three counts are told by repetition: a count of 2 prints the same line twice, and 0 prints
  // nothing.
  for (int i = 0; i < effect.clippingPlanesRemoved; ++i) out << "  viewer: clipping plane removed\n";
  for (int i = 0; i < effect.navAddinMadeAvailable; ++i)
    out << "  navigation add-in: headers made available\n";
  for (int i = 0; i < effect.navAddinMadeUnavailable; ++i)
    out << "  navigation add-in: headers made unavailable\n";
  // Only headers whose state changed are told here. Headers that were built or retired are printed
  // by PrintWorkbench for a workbench change.
  for (const HeaderChange& change : effect.headersChanged)
    out << "  header " << P(change.id) << ": " << DescribeState(change.before) << " -> "
        << DescribeState(change.now) << '\n';
}

// Says so explicitly when nothing started, because the click heading from PrintStart is already on
// the screen and would otherwise have no outcome.
void PrintCommandStarted(const Effect& effect, std::ostream& out) {
  if (effect.commandStarted)
    out << "  command started: " << P(*effect.commandStarted) << '\n';
  else
    out << "  no command started\n";
}

void PrintConstructed(const Effect& effect, std::ostream& out) {
  // Read without a test, so an effect of action Construct must have its constructed header set
  // before it is printed.
  const HeaderSummary& header = *effect.constructed;
  out << "constructed " << P(header.className) << ' ' << P(header.id) << ": " << DescribeState(header.state)
      << '\n';
  // Without a binding the heading line is all there is. With one, the absence of a repository
  // means the header stands for a command of a module, otherwise for a key in that repository.
  if (!effect.binding) return;
  const HeaderBinding& binding = *effect.binding;
  if (!binding.repository) {
    out << "  command " << P(binding.command) << " of " << P(binding.module) << '\n';
  } else if (header.className == "ZRKDfuHeaderCheckPreference") {
    // A preference check header names the kind of repository; the browser's always use one.
    out << "  key " << P(binding.key) << " in " << KindName(binding.repository->kind) << ' '
        << P(binding.repository->name) << '\n';
  } else {
    out << "  key " << P(binding.key) << " in " << P(binding.repository->name) << '\n';
  }
}

void PrintToolbar(const Effect& effect, std::ostream& out) {
  // The count has a line of its own ahead of the table, so an empty toolbar is still reported, as
  // 0 buttons.
  out << "toolbar: " << effect.toolbar.size() << " buttons\n";
  TextTable table({"button", "class", "state"});
  for (const HeaderSummary& button : effect.toolbar)
    table.AddRow({button.id, button.className, DescribeState(button.state)});
  table.Print(out);
}

void PrintClippingHeader(const Effect& effect, std::ostream& out) {
  // An effect without a result is worded as E_FAIL. The second half of the line looks only at
  // whether a header was constructed, not at the result.
  out << "CreateClippingPlaneHeader: " << ResultWords(effect.result.value_or(E_FAIL));
  if (effect.constructed)
    out << ", created " << P(effect.constructed->className) << ' ' << P(effect.constructed->id) << '\n';
  else
    out << ", none created (the header for these modes is listed already, or cannot be made)\n";
}

// A workbench of a module's tells what it built, and what the one before had built and retired.
void PrintWorkbench(const Effect& effect, std::ostream& out) {
  // PrintEffect returns after this without calling PrintChanges, so the loaded modules have to be
  // listed here.
  out << "workbench: " << P(effect.subject) << '\n';
  for (const std::string& module : effect.modulesLoaded) out << "  module loaded: " << P(module) << '\n';
  // Retired headers are only counted, while the built ones are named by ID on one line; either
  // line is left out when its list is empty.
  if (!effect.headersGone.empty()) out << "  headers retired: " << effect.headersGone.size() << '\n';
  if (effect.headersListed.empty()) return;
  out << "  headers built:";
  for (const HeaderSummary& header : effect.headersListed) out << ' ' << P(header.id);
  out << '\n';
}

// Adds up the changes of each repository: two repositories with 3 and 1 changed keys give 4. A key
// of the same name in both counts twice.
std::size_t KeysChanged(const Effect& effect) {
  std::size_t keys = 0;
  for (const RepositoryEffect& repository : effect.repositories) keys += repository.keys.size();
  return keys;
}

// The heading of a reset, an import or a restore, and what the user should know besides.
void PrintSettingsHeading(const Effect& effect, const HostSession& session, std::ostream& out) {
  // Only the reset and import headings use this count; a restore names the files instead. The keys
  // themselves follow in PrintChanges.
  const std::string keys = Counted(KeysChanged(effect), "key", "keys");
  if (effect.action == Action::ResetSettings) out << "reset " << keys << " to the default\n";
  if (effect.action == Action::ImportProfile)
    out << "imported " << keys << " from " << effect.subject << '\n';
  if (effect.action == Action::RestoreCopy) {
    out << "restored " << session.ShownPath(effect.subject) << "; the state it replaced is kept in "
        << session.ShownPath(effect.keptAside.value_or("")) << '\n';
  }
  // A restore's notes are mostly the lines of the copy it left out, which say so themselves.
  for (const std::string& note : effect.notes)
    out << "  " << (effect.action == Action::RestoreCopy ? "" : "note: ") << note << '\n';
}

void PrintSavedElsewhere(const Effect& effect, const HostSession& session, std::ostream& out) {
  for (const SavedElsewhere& saved : effect.savedElsewhere)
    out << "saved by another process: " << P(saved.repository.name) << " -> "
        << P(session.ShownPath(saved.filePath)) << '\n';
}

}  // namespace

// Runs before the effect is complete, so subject, class, contribution and, for a menu entry, the
// object made current must be filled in by then. For a menu entry the current object comes first,
// then the click line, then the contribution.
void PrintStart(const Effect& starting, std::ostream& out) {
  if (starting.action == Action::RunMenuEntry)
    out << "current object: " << P(starting.madeCurrent.value_or("")) << '\n';
  if (starting.action == Action::Click || starting.action == Action::RunMenuEntry)
    out << "click " << P(starting.subject) << " (" << P(starting.subjectClass) << ")\n";
  if (starting.contribution) out << "  contribution " << ContributionText(*starting.contribution) << '\n';
}

void PrintModes(const Modes& modes, std::ostream& out) {
  out << "review mode " << OnOff(modes.review) << ", navaddin mode " << OnOff(modes.navAddin)
      << ", refinement mode " << OnOff(modes.refinement) << '\n';
}

// The actions that change what the module acts on tell every change; those that only choose
// (an object, a mode, a workbench, a module) tell what they chose.
void PrintEffect(const Effect& effect, const HostSession& session, std::ostream& out) {
  // A case that breaks goes on to PrintChanges after the switch; a case that returns prints no
  // changes. A new action has to pick one of the two, and without a case of its own it would print
  // its changes with no heading.
  switch (effect.action) {
    case Action::Click:
    // The click heading was written by PrintStart, so only the outcome is left to tell.
    case Action::RunMenuEntry: PrintCommandStarted(effect, out); break;
    case Action::Construct: PrintConstructed(effect, out); break;
    case Action::ClipCapture:
      out << "ApplyClippingPlaneToCapture(" << P(effect.subject)
          << "): " << ResultWords(effect.result.value_or(E_FAIL)) << '\n';
      break;
    case Action::BuildToolbar: PrintToolbar(effect, out); break;
    case Action::FollowSaves:
      // Nothing came: nothing to tell.
      if (effect.savedElsewhere.empty()) return;
      PrintSavedElsewhere(effect, session, out);
      break;
    case Action::Select: out << "current object: " << P(effect.subject) << '\n'; return;
    case Action::OpenMenu:
      out << "FillContextualMenu for '" << P(effect.subject)
          << "': " << ResultWords(effect.result.value_or(E_FAIL)) << '\n';
      PrintMenuTree(effect.menu, out);
      return;
    case Action::CreateClippingHeader: PrintClippingHeader(effect, out); return;
    // An effect without modes is printed as a default Modes.
    case Action::SetMode: PrintModes(effect.modes.value_or(Modes{}), out); return;
    case Action::SetRecord: out << "record: " << P(effect.subject) << '\n'; return;
    case Action::SelectWorkbench: PrintWorkbench(effect, out); return;
    case Action::SelectWorkshop: out << "workshop: " << P(effect.subject) << '\n'; return;
    case Action::LoadModule:
      out << (effect.alreadyLoaded ? "already loaded: " : "loaded: ") << P(effect.subject) << " ("
          << P(effect.modulePath) << ")\n";
      return;
    case Action::UnloadModule: out << "unloaded: " << P(effect.subject) << '\n'; return;
    // Prints nothing, not even for repositories that were saved; failures can still be worded by
    // UnsavedMessage.
    case Action::SaveUnsaved: return;
    // Has no heading: the "written", "removed" and "saved" lines from PrintChanges say it all.
    case Action::SetSetting: break;
    case Action::ResetSettings:
    case Action::ImportProfile:
    case Action::RestoreCopy: PrintSettingsHeading(effect, session, out); break;
  }
  PrintChanges(effect, session, out);
}

// With A and B unsaved the text begins "not saved: A, B;". The empty string is the sign for no
// error, so callers can test the result itself.
std::string UnsavedMessage(const Effect& effect) {
  const std::vector<std::string> unsaved = effect.Unsaved();
  if (unsaved.empty()) return {};
  std::string names;
  for (const std::string& name : unsaved) {
    if (!names.empty()) names += ", ";
    names += P(name);
  }
  return "not saved: " + names + "; kept in memory, saved again at quit";
}

}  // namespace zrkframe::host
