// Lines typed at a terminal, with the editing a console is expected to have: arrow keys and
// Home/End, Ctrl-A/E/K/U, Ctrl-R to search the history, Ctrl-L to clear the screen, Tab to
// complete command names and the names they take, a history kept between sessions, Ctrl-C to
// drop the line being typed, Ctrl-D on an empty line to end. The editing is libedit's; the
// console still waits for the terminal in its own poll, beside the other descriptors it follows.
// The prompt and the editing go to the terminal even when standard output goes elsewhere.
#pragma once

#include "Completion.h"
#include "LineInput.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

typedef struct editline EditLine;
typedef struct history History;

namespace zrkframe::host {

class TerminalLineInput final : public LineInput {
 public:
  // names answers Tab; historyPath empty keeps no history; terminal: where the prompt and the
  // editing are shown, which stays open. Problems with the history file are reported on err
  // and the session goes on without it. One terminal input at a time.
  TerminalLineInput(const char* prompt, NameSource names, std::string historyPath, std::FILE* terminal,
                    std::ostream& err);
  TerminalLineInput(const TerminalLineInput&) = delete;
  TerminalLineInput& operator=(const TerminalLineInput&) = delete;
  ~TerminalLineInput() override;

  int Descriptor() const override;
  void Prompt() override;
  Status ReadAvailable(std::vector<std::string>& lines) override;
  void SuspendPrompt() override;
  void ResumePrompt() override;
  void Ended() override;

  // Drops the line being typed after Ctrl-C, and the interruption with it; the prompt then waits
  // for a new one.
  void CancelLine();

 private:
  static unsigned char CompleteName(EditLine* editor, int key);
  static const char* PromptText(EditLine* editor);
  static int ReadKey(EditLine* editor, wchar_t* key);
  void Remember(const std::string& typed);

  std::string prompt_;
  NameSource names_;
  std::string historyPath_;
  std::FILE* terminal_;
  std::ostream& err_;
  std::vector<std::string> remembered_;
  EditLine* editor_ = nullptr;
  History* history_ = nullptr;
  bool prompting_ = false;
  std::wstring keys_;  // read during the last ReadAvailable
};

}  // namespace zrkframe::host
