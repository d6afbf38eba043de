// Commands that change or show the state the module reads: annotation modes, record facility,
// workbench and workshop, the frame's log and its modules.

#include "Actions.h"
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectText.h"
#include "HostSession.h"
#include "Macro.h"
#include "PrintableText.h"
#include "ZRKFrame.h"
#include "ZRKSysLog.h"

namespace zrkframe::host {

namespace {

// mode [review|navaddin|refinement on|off]
void ModeCommand(CommandContext& context, const std::vector<std::string>& words) {
  // The command table lets zero to two words through, so a lone word such as "mode review" has to
  // be refused here; otherwise words[1] below would be read past the end.
  if (words.size() == 1) throw ConsoleError("usage: mode review|navaddin|refinement on|off");
  if (words.empty()) return PrintModes(CurrentModes(), context.out);
  const bool on = ParseOnOff(words[1]);
  // Review is the starting value, so the chain has no assignment for "review": its last branch
  // only rejects a name that is none of the three. A new mode needs its own branch before that
  // one, and a place in the message.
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

// record macro FILE | capture [FILE] | replay | off. "capture FILE" is the older name of "macro
// FILE", kept for the scripts that use it.
void Record(CommandContext& context, const std::vector<std::string>& words) {
  ZRKFrame& frame = context.session.Frame();
  const bool toFile = words.size() == 2;
  // "macro" must have a file, and of the other states only "capture" may have one. So "record
  // macro" and "record replay x" both throw here, while "record capture x" passes. An unknown
  // state without a file, as in "record foo", also passes and is reported by the last branch
  // below.
  if (words[0] == "macro" ? !toFile : toFile && words[0] != "capture")
    throw ConsoleError("usage: record macro FILE|capture [FILE]|replay|off");
  if (toFile) {
    context.macro.Start(words[1], context.session);
    context.out << "recording the commands to " << words[1] << '\n';
  } else if (words[0] == "capture") {
    return Show(context, SetRecord(context.session, RecordState::Capture));
  } else if (words[0] == "replay") {
    return Show(context, SetRecord(context.session, RecordState::Replay));
  } else if (words[0] == "off") {
    // Both are read before Finish ends the recording, because Recording() is false once no file is
    // held. The path is copied since Path() returns a reference to the recorder's own string.
    const bool recording = context.macro.Recording();
    const std::string path = context.macro.Path();
    // The frame's state is set off before the macro is finished, so it does not depend on Finish
    // succeeding. When Finish throws, neither line of output below is written.
    frame.SetRecordOff();
    context.macro.Finish(context.session);
    if (recording) context.out << "macro written: " << path << '\n';
  } else {
    throw ConsoleError("unknown record state '" + words[0] + "' (macro, capture, replay, off)");
  }
  // Reached only after a macro was started or after "off"; the capture and replay branches return
  // through Show instead.
  context.out << "record: " << CurrentRecordState() << '\n';
}

void Workbench(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, SelectWorkbench(context.session, words[0]));
}

void Workshop(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, SelectWorkshop(context.session, words[0]));
}

void Log(CommandContext& context, const std::vector<std::string>&) {
  const auto entries = ZRKSysLog::Entries();
  if (const unsigned long long dropped = ZRKSysLog::DroppedEntries(); dropped > 0) {
    context.out << "(" << dropped << " earlier lines dropped)\n";
  }
  if (entries.empty()) context.out << "the log is empty\n";
  for (const ZRKLogEntry& entry : entries) {
    // Works on a copy so that trailing line ends go before Printable sees them: "failed\n\n" is
    // shown as "error: failed" on one line. A message of nothing but line ends becomes empty,
    // which the loop's first test allows for.
    std::string message = entry.message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    context.out << (entry.kind == ZRKLogKind::Abend ? "abend: " : "error: ") << Printable(message) << '\n';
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

// The two numbers in each entry are the fewest and the most words after the command's name.
// Handlers such as Load and Workbench index words[0] without a check and rely on them, so lowering
// a minimum means adding a check to the handler.
std::vector<ConsoleCommand> StateCommands() {
  return {
      {"mode", "mode [review|navaddin|refinement on|off]", "switch an annotation mode, or show them",
       "mode review on", 0, 2, ModeCommand},
      {"record", "record macro FILE|capture [FILE]|replay|off",
       "write the commands from then on to FILE as a macro, or set the frame's record state",
       "record macro session.zrk", 1, 2, Record,
       "'record off' ends the macro with the states of the headers it made or changed, of the\n"
       "settings it changed and of the objects whose state it changed; 'zrkframe --script FILE\n"
       "--replay' runs it and says whether they match. While a macro is written the frame's record\n"
       "state is capture, as 'record capture' alone sets it; 'record capture FILE' is the older\n"
       "name of 'record macro FILE'.\n"},
      {"workbench", "workbench NAME", "make NAME the current workbench", "workbench ZRKTPSWorkbench", 1, 1,
       Workbench},
      {"workshop", "workshop NAME", "make NAME the current workshop", "workshop TPSCapture", 1, 1, Workshop},
      {"log", "log", "the frame's error and abend log", "log", 0, 0, Log},
      {"load", "load MODULE", "load another module by name", "load ZRKDfcBase", 1, 1, Load},
      {"unload", "unload MODULE", "unload a module, unless something still holds it", "unload ZRKDfcBase", 1,
       1, Unload},
  };
}

}  // namespace zrkframe::host
