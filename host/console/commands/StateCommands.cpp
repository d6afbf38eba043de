// Commands that change or show the state the module reads: annotation modes, record facility,
// workbench and workshop, the stored settings, the frame's log and its modules.
#include <algorithm>

#include "Actions.h"
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectText.h"
#include "HostSession.h"
#include "Macro.h"
#include "SessionNames.h"
#include "Suggestion.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

namespace zrkframe::host {

namespace {

// mode [review|navaddin|refinement on|off]
void ModeCommand(CommandContext& context, const std::vector<std::string>& words) {
  if (words.size() == 1) throw ConsoleError("usage: mode review|navaddin|refinement on|off");
  if (words.empty()) return PrintModes(CurrentModes(), context.out);
  const bool on = ParseOnOff(words[1]);
  Mode mode = Mode::Review;
  if (words[0] == "navaddin") {
    mode = Mode::NavAddin;
  } else if (words[0] == "refinement") {
    mode = Mode::Refinement;
  } else if (words[0] != "review") {
    throw ConsoleError("unknown mode '" + words[0] + "' (review, navaddin, refinement)");
  }
  Show(context, SetMode(context.session, mode, on));
}

// record capture [FILE] | replay | off
void Record(CommandContext& context, const std::vector<std::string>& words) {
  ZRKFrame& frame = context.session.Frame();
  if (words.size() == 2 && words[0] != "capture") throw ConsoleError("usage: record capture [FILE]|replay|off");
  if (words[0] == "capture" && words.size() == 2) {
    context.macro.Start(words[1], context.session);
    context.out << "recording the commands to " << words[1] << '\n';
  } else if (words[0] == "capture") {
    return Show(context, SetRecord(context.session, RecordState::Capture));
  } else if (words[0] == "replay") {
    return Show(context, SetRecord(context.session, RecordState::Replay));
  } else if (words[0] == "off") {
    const bool recording = context.macro.Recording();
    const std::string path = context.macro.Path();
    frame.SetRecordOff();
    context.macro.Finish(context.session);
    if (recording) context.out << "macro written: " << path << '\n';
  } else {
    throw ConsoleError("unknown record state '" + words[0] + "' (capture, replay, off)");
  }
  context.out << "record: " << CurrentRecordState() << '\n';
}

void Workbench(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, SelectWorkbench(context.session, words[0]));
}

void Workshop(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, SelectWorkshop(context.session, words[0]));
}

template <class Repository>
void PrintRepository(const HostSession& session, const char* kind, const std::string& name, Repository* repository,
                     std::ostream& out) {
  if (!repository) throw ConsoleError(std::string("cannot open the ") + kind + " repository '" + name + "'");
  out << kind << ' ' << name << " (" << session.ShownPath(repository->GetFilePath()) << ")\n";
  const auto entries = repository->Entries();
  if (entries.empty()) out << "  nothing stored\n";
  for (const auto& [key, values] : entries) {
    out << "  " << key << " =";
    for (const int value : values) out << ' ' << value;
    out << '\n';
  }
}

void PrintRepository(const HostSession& session, const RepositoryName& name, std::ostream& out) {
  WithRepository(name, [&](auto* repository) {
    PrintRepository(session, KindName(name.kind), name.name, repository, out);
  });
}

// settings [REPOSITORY]: every known repository, or both kinds under one name.
void Settings(CommandContext& context, const std::vector<std::string>& words) {
  KnownRepositories& known = context.session.Repositories();
  context.out << "settings folder: " << context.session.ShownPath(context.session.Frame().SettingsFolder()) << '\n';
  if (words.empty()) {
    for (const RepositoryName& name : known.All()) PrintRepository(context.session, name, context.out);
    return;
  }
  const std::vector<std::string> knownNames = RepositoryNames(known);
  const bool named = std::find(knownNames.begin(), knownNames.end(), words[0]) != knownNames.end();
  for (const RepositoryKind kind : {RepositoryKind::Settings, RepositoryKind::Preferences}) {
    PrintRepository(context.session, {kind, words[0]}, context.out);
    known.Add(kind, words[0]);
  }
  // Any name makes a repository, so a typo shows an empty one: say which known one is close.
  const std::string hint = named ? "" : Suggestion(words[0], knownNames);
  if (!hint.empty()) context.out << "'" << words[0] << "' was not known until now" << hint << '\n';
}

void Log(CommandContext& context, const std::vector<std::string>&) {
  const auto entries = ZRKSysLog::Entries();
  if (const unsigned long long dropped = ZRKSysLog::DroppedEntries(); dropped > 0) {
    context.out << "(" << dropped << " earlier lines dropped)\n";
  }
  if (entries.empty()) context.out << "the log is empty\n";
  for (const ZRKLogEntry& entry : entries) {
    std::string message = entry.message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    context.out << (entry.kind == ZRKLogKind::Abend ? "abend: " : "error: ") << message << '\n';
  }
}

void Load(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, LoadModule(context.session, words[0]));
}

// The loader says, on the line before, why a module stays.
void Unload(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, UnloadModule(context.session, words[0]));
}

}  // namespace

std::vector<ConsoleCommand> StateCommands() {
  return {
      {"mode", "mode [review|navaddin|refinement on|off]", "switch an annotation mode, or show them", "mode review on",
       0, 2, ModeCommand},
      {"record", "record capture [FILE]|replay|off",
       "set the record facility; with FILE, write the commands from then on to FILE as a macro",
       "record capture session.zrk", 1, 2, Record,
       "'record off' ends the macro with the states of the headers it made or changed and of the\n"
       "settings it changed; 'zrkframe --script FILE --replay' runs it and says whether they match.\n"},
      {"workbench", "workbench NAME", "make NAME the current workbench", "workbench ZRKTPSWorkbench", 1, 1, Workbench},
      {"workshop", "workshop NAME", "make NAME the current workshop", "workshop TPSCapture", 1, 1, Workshop},
      {"settings", "settings [REPOSITORY]", "what is stored, in the known repositories or in REPOSITORY",
       "settings ZRKTPSCheckHdr", 0, 1, Settings},
      {"log", "log", "the frame's error and abend log", "log", 0, 0, Log},
      {"load", "load MODULE", "load another module by name", "load ZRKDfcBase", 1, 1, Load},
      {"unload", "unload MODULE", "unload a module, unless something still holds it", "unload ZRKDfcBase", 1, 1,
       Unload},
  };
}

}  // namespace zrkframe::host
