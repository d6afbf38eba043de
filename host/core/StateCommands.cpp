// Commands that change or show the state the module reads: annotation modes, record facility,
// workbench and workshop, the stored settings, the frame's log and its modules.
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HostSession.h"

#include "ZRKAnnotationSession.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKFrame.h"
#include "ZRKModuleLoader.h"
#include "ZRKRecord.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

namespace zrkframe::host {

namespace {

const char* OnOff(bool on) { return on ? "on" : "off"; }

void PrintModes(std::ostream& out) {
  out << "review mode " << OnOff(ZRKAnnotationSession::IsReviewMode()) << ", navaddin mode "
      << OnOff(ZRKAnnotationSession::IsNavAddinMode()) << ", refinement mode "
      << OnOff(ZRKDfuFacetServices::IsRefinementDevActive() != 0) << '\n';
}

// mode [review|navaddin|refinement on|off]
void Mode(CommandContext& context, const std::vector<std::string>& words) {
  // The command table admits zero to two words, so a lone mode name passes the console's count
  // check and has to be refused here.
  if (words.size() == 1) throw ConsoleError("usage: mode review|navaddin|refinement on|off");
  if (words.size() == 2) {
    // The switch is parsed before the mode name is looked at, so when both are wrong the error is
    // about the switch. Nothing has been changed at that point.
    const bool on = ParseOnOff(words[1]);
    if (words[0] == "review") {
      ZRKAnnotationSession::SetReviewMode(on);
    } else if (words[0] == "navaddin") {
      ZRKAnnotationSession::SetNavAddinMode(on);
    } else if (words[0] == "refinement") {
      ZRKAnnotationSession::SetRefinementDevActive(on);
    } else {
      throw ConsoleError("unknown mode '" + words[0] + "' (review, navaddin, refinement)");
    }
  }
  // Reached with no words as well as after a switch. All three modes are read back from the
  // module's own state, so the line shows what is in force and not what was typed.
  PrintModes(context.out);
}

// Moves the frame between capture, replay and off. Capture and replay exclude each other here: the
// one not wanted is switched off before the other is switched on.
void Record(CommandContext& context, const std::vector<std::string>& words) {
  ZRKFrame& frame = context.session.Frame();
  if (words[0] == "capture") {
    frame.SetRecordReplay(false);
    frame.SetRecordCapture(true);
  } else if (words[0] == "replay") {
    frame.SetRecordCapture(false);
    frame.SetRecordReplay(true);
  } else if (words[0] == "off") {
    frame.SetRecordOff();
  } else {
    throw ConsoleError("unknown record state '" + words[0] + "' (capture, replay, off)");
  }
  // The answer comes from the main record and not from the word typed: no main record means off,
  // and one that is not capturing is shown as replay.
  const ZRKRecord* record = ZRKRecord::GetMain();
  context.out << "record: " << (!record ? "off" : record->IsCapture() ? "capture" : "replay") << '\n';
}

// The name goes to the frame as typed; this handler does not check that such a workbench exists.
void Workbench(CommandContext& context, const std::vector<std::string>& words) {
  context.session.Frame().SetWorkbench(words[0].c_str());
  context.out << "workbench: " << words[0] << '\n';
}

void Workshop(CommandContext& context, const std::vector<std::string>& words) {
  context.session.Frame().SetWorkshop(words[0].c_str());
  context.out << "workshop: " << words[0] << '\n';
}

// One body serves both repository classes, which need only offer GetFilePath and Entries. A null
// repository becomes a ConsoleError here, so callers pass on the result of opening one without
// testing it.
template <class Repository>
void PrintRepository(const char* kind, const std::string& name, Repository* repository, std::ostream& out) {
  if (!repository) throw ConsoleError(std::string("cannot open the ") + kind + " repository '" + name + "'");
  out << kind << ' ' << name << " (" << repository->GetFilePath() << ")\n";
  const auto entries = repository->Entries();
  if (entries.empty()) out << "  nothing stored\n";
  // One line for each key with its integers after it: a key K holding 1 and 2 prints as "  K = 1
  // 2", and a key without values ends at the equals sign.
  for (const auto& [key, values] : entries) {
    out << "  " << key << " =";
    for (const int value : values) out << ' ' << value;
    out << '\n';
  }
}

// Opens the repository of the kind asked for and leaves the printing to the template above.
// Settings and preferences come from different classes, so the same name can stand for two
// separate stores.
void PrintRepository(const RepositoryName& name, std::ostream& out) {
  if (name.kind == RepositoryKind::Settings) {
    PrintRepository(KindName(name.kind), name.name,
                    ZRKSettingRepository::GetRepository(name.name.c_str(), 0, ZRKSettingReadWrite, nullptr),
                    out);
  } else {
    PrintRepository(KindName(name.kind), name.name,
                    ZRKSysPreferenceRepository::GetPreferenceRepository(name.name.c_str()), out);
  }
}

// settings [REPOSITORY]: every known repository, or both kinds under one name.
void Settings(CommandContext& context, const std::vector<std::string>& words) {
  KnownRepositories& known = context.session.Repositories();
  context.out << "settings folder: " << context.session.Frame().SettingsFolder() << '\n';
  if (words.empty()) {
    for (const RepositoryName& name : known.All()) PrintRepository(name, context.out);
    return;
  }
  // A name given by the user does not say which kind it means, so both are shown, settings first.
  for (const RepositoryKind kind : {RepositoryKind::Settings, RepositoryKind::Preferences}) {
    PrintRepository({kind, words[0]}, context.out);
    // Remembered only after it was printed: a repository that cannot be opened throws before this
    // line and does not join the known ones. If only the preferences fail, the settings repository
    // of that name has already been printed and added.
    known.Add(kind, words[0]);
  }
}

void Log(CommandContext& context, const std::vector<std::string>&) {
  const auto entries = ZRKSysLog::Entries();
  if (entries.empty()) context.out << "the log is empty\n";
  for (const ZRKLogEntry& entry : entries) {
    // A copy, because the entry is const and its trailing newlines have to go: the loop adds one
    // of its own, and "text\n\n" would otherwise leave blank lines in the list. Newlines inside a
    // message are kept.
    std::string message = entry.message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    context.out << (entry.kind == ZRKLogKind::Abend ? "abend: " : "error: ") << message << '\n';
  }
}

void Load(CommandContext& context, const std::vector<std::string>& words) {
  const std::string& name = words[0];
  // Asked before LoadModule, since afterwards the answer could no longer tell a module loaded just
  // now from one that was there already.
  const bool loaded = ZRKModuleLoader::IsLoaded(name.c_str());
  context.session.LoadModule(name.c_str());
  context.out << (loaded ? "already loaded: " : "loaded: ") << name << " ("
              << ZRKModuleLoader::PathOf(name.c_str()) << ")\n";
}

}  // namespace

// The two numbers in each row are the fewest and the most words allowed after the name. Handlers
// rely on them: Record, Workbench, Workshop and Load read words[0] without a test because their
// minimum is 1, while Mode and Settings accept none and check for it themselves.
std::vector<ConsoleCommand> StateCommands() {
  return {
      {"mode", "mode [review|navaddin|refinement on|off]", "switch an annotation mode, or show them", 0, 2,
       Mode},
      {"record", "record capture|replay|off", "set the record facility", 1, 1, Record},
      {"workbench", "workbench NAME", "make NAME the current workbench", 1, 1, Workbench},
      {"workshop", "workshop NAME", "make NAME the current workshop", 1, 1, Workshop},
      {"settings", "settings [REPOSITORY]", "what is stored, in the known repositories or in REPOSITORY", 0,
       1, Settings},
      {"log", "log", "the frame's error and abend log", 0, 0, Log},
      {"load", "load MODULE", "load another module by name", 1, 1, Load},
  };
}

}  // namespace zrkframe::host
