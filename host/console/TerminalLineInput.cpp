#include "TerminalLineInput.h"

#include "HistoryFile.h"
#include "Interruption.h"

#include <histedit.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <stdexcept>

namespace zrkframe::host {

namespace {

constexpr std::size_t kListWidth = 100;

// What the resize handler touches.
volatile sig_atomic_t resized = 0;
struct sigaction previousResize {};

void OnResize(int) { resized = 1; }

// Bindings libedit's emacs keymap lacks or gives another meaning, as readline programs have them.
void BindKeys(EditLine* editor) {
  el_set(editor, EL_EDITOR, "emacs");
  el_set(editor, EL_BIND, "^I", "zrk-complete", nullptr);
  el_set(editor, EL_BIND, "^R", "em-inc-search-prev", nullptr);
  el_set(editor, EL_BIND, "^U", "em-kill-line", nullptr);
  for (const char* home : {"\033[H", "\033OH", "\033[1~", "\033[7~"})
    el_set(editor, EL_BIND, home, "ed-move-to-beg", nullptr);
  for (const char* end : {"\033[F", "\033OF", "\033[4~", "\033[8~"})
    el_set(editor, EL_BIND, end, "ed-move-to-end", nullptr);
  el_set(editor, EL_BIND, "\033[3~", "ed-delete-next-char", nullptr);
}

// The candidates in rows no wider than a terminal of kListWidth columns.
std::string CandidateList(const std::vector<std::string>& candidates) {
  std::string list = "\n";
  std::size_t column = 0;
  for (const std::string& candidate : candidates) {
    if (column > 0 && column + 2 + candidate.size() > kListWidth) {
      list += '\n';
      column = 0;
    }
    if (column > 0) {
      list += "  ";
      column += 2;
    }
    list += candidate;
    column += candidate.size();
  }
  return list + '\n';
}

}  // namespace

TerminalLineInput::TerminalLineInput(const char* prompt, NameSource names, std::string historyPath,
                                     std::FILE* terminal, std::ostream& err)
    : prompt_(prompt),
      names_(std::move(names)),
      historyPath_(std::move(historyPath)),
      terminal_(terminal),
      err_(err) {
  editor_ = el_init("zrkframe", stdin, terminal_, stderr);
  history_ = history_init();
  if (!editor_ || !history_) throw std::runtime_error("cannot set up line editing");
  HistEvent event;
  history(history_, &event, H_SETSIZE, static_cast<int>(kHistoryLines));
  history(history_, &event, H_SETUNIQUE, 1);
  el_set(editor_, EL_CLIENTDATA, this);
  el_set(editor_, EL_PROMPT, &TerminalLineInput::PromptText);
  el_set(editor_, EL_HIST, history, history_);
  el_set(editor_, EL_GETCFN, &TerminalLineInput::ReadKey);
  // The wide call keeps the names it is given; the narrow one copies them and never frees them.
  el_wset(editor_, EL_ADDFN, L"zrk-complete", L"complete the name under the cursor",
          &TerminalLineInput::CompleteName);
  BindKeys(editor_);

  if (!historyPath_.empty()) {
    std::string problem;
    remembered_ = LoadHistory(historyPath_, &problem);
    if (!problem.empty()) {
      err_ << "zrkframe: history " << historyPath_ << " not read: " << problem << '\n';
      historyPath_.clear();  // never overwrite what could not be read
    }
    for (const std::string& line : remembered_) history(history_, &event, H_ENTER, line.c_str());
  }
  struct sigaction action {};
  action.sa_handler = OnResize;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, &previousResize);
}

TerminalLineInput::~TerminalLineInput() {
  sigaction(SIGWINCH, &previousResize, nullptr);
  el_end(editor_);
  history_end(history_);
}

int TerminalLineInput::Descriptor() const { return STDIN_FILENO; }

const char* TerminalLineInput::PromptText(EditLine* editor) {
  TerminalLineInput* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  return self->prompt_.c_str();
}

// Unbuffered, libedit reads one key at each call and draws the prompt when it starts a line;
// buffered again, the terminal is back in its ordinary mode while a command runs.
void TerminalLineInput::Prompt() {
  el_set(editor_, EL_UNBUFFERED, 1);
  prompting_ = true;
}

// Reads a key as libedit's own reading does, and notes it: ReadAvailable must know how a history
// search ended.
int TerminalLineInput::ReadKey(EditLine* editor, wchar_t* key) {
  TerminalLineInput* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  std::mbstate_t state{};
  for (;;) {
    char byte;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0 ? 0 : -1;
    const std::size_t decoded = std::mbrtowc(key, &byte, 1, &state);
    if (decoded == static_cast<std::size_t>(-2)) continue;  // more bytes of one character
    if (decoded == static_cast<std::size_t>(-1)) *key = static_cast<unsigned char>(byte);
    self->keys_.push_back(*key);
    return 1;
  }
}

LineInput::Status TerminalLineInput::ReadAvailable(std::vector<std::string>& lines) {
  if (resized) {
    resized = 0;
    el_resize(editor_);
  }
  keys_.clear();
  int count = 0;
  errno = 0;
  const char* line = el_gets(editor_, &count);
  // Enter ends a Ctrl-R search by handing itself back to libedit, which would run it only once
  // another key came: it runs the line found now.
  const bool searchEndedByEnter =
      keys_.size() > 1 && keys_.front() == L'\x12' && (keys_.back() == L'\r' || keys_.back() == L'\n');
  if (line && searchEndedByEnter && count > 0 && line[count - 1] != '\n') line = el_gets(editor_, &count);
  if (!line) {
    // Nothing typed is 0 (Ctrl-D on an empty line) or -1 with no error (the line emptied).
    if (count == 0) return Status::Ended;
    return errno != 0 && errno != EINTR && errno != EAGAIN ? Status::Ended : Status::More;
  }
  // Unbuffered, Ctrl-D on an empty line comes as a line of that one character.
  if (count == 1 && line[0] == '\004') return Status::Ended;
  if (count <= 0 || line[count - 1] != '\n') return Status::More;
  std::string text(line, static_cast<std::size_t>(count - 1));
  el_set(editor_, EL_UNBUFFERED, 0);
  prompting_ = false;
  Remember(text);
  lines.push_back(std::move(text));
  return Status::More;
}

void TerminalLineInput::Remember(const std::string& typed) {
  // Completion leaves a blank after the name; the history keeps the command as it reads.
  const std::string line = typed.substr(0, typed.find_last_not_of(" \t") + 1);
  if (!IsHistoryLine(line)) return;
  HistEvent event;
  history(history_, &event, H_ENTER, line.c_str());
  if (historyPath_.empty()) return;
  if (remembered_.empty() || remembered_.back() != line) remembered_.push_back(line);
  if (remembered_.size() > kHistoryLines) remembered_.erase(remembered_.begin());
  std::string problem;
  if (!SaveHistory(historyPath_, remembered_, &problem)) {
    err_ << "zrkframe: history not kept: " << problem << '\n';
    historyPath_.clear();
  }
}

// The line typed so far stays on the screen; other output starts below it.
void TerminalLineInput::SuspendPrompt() {
  if (prompting_) std::fputs("\n", terminal_);
  std::fflush(terminal_);
  std::fflush(stdout);
}

void TerminalLineInput::ResumePrompt() {
  if (prompting_) el_set(editor_, EL_REFRESH);
}

void TerminalLineInput::Ended() {
  if (prompting_) std::fputs("\n", terminal_);
  el_set(editor_, EL_UNBUFFERED, 0);
  prompting_ = false;
}

void TerminalLineInput::CancelLine() {
  interruption::Clear();
  const LineInfo* info = el_line(editor_);
  el_cursor(editor_, static_cast<int>(info->lastchar - info->cursor));
  el_deletestr(editor_, static_cast<int>(info->lastchar - info->buffer));
}

unsigned char TerminalLineInput::CompleteName(EditLine* editor, int) {
  TerminalLineInput* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  const LineInfo* info = el_line(editor);
  const std::string before(info->buffer, static_cast<std::size_t>(info->cursor - info->buffer));
  const Completion completion = Complete(before, self->names_);
  if (completion.candidates.empty()) return CC_REFRESH_BEEP;
  const int typed = static_cast<int>(before.size() - completion.start);
  if (completion.candidates.size() == 1) {
    el_deletestr(editor, typed);
    el_insertstr(editor, (completion.candidates.front() + ' ').c_str());
    return CC_REFRESH;
  }
  const std::string prefix = CommonPrefix(completion.candidates);
  // Longer than what is typed, or the same in the case the names have.
  if (prefix.size() >= static_cast<std::size_t>(typed) && prefix != before.substr(completion.start)) {
    el_deletestr(editor, typed);
    el_insertstr(editor, prefix.c_str());
    return CC_REFRESH;
  }
  std::fputs(CandidateList(completion.candidates).c_str(), self->terminal_);
  return CC_REDISPLAY;
}

}  // namespace zrkframe::host
