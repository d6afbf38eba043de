#include "Macro.h"

#include "CommandLine.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "PlainFile.h"
#include "RepositoryContent.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace zrkframe::host {

namespace {

constexpr const char* kStateMark = "#=";

const char* KindWord(int kind) { return kind == static_cast<int>(RepositoryKind::Settings) ? "setting" : "preference"; }

// A word as SplitWords reads it back: bare when it can be, else quoted. Empty when no quoting
// holds it (a word with both kinds of quote).
std::string Quoted(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"'") == std::string::npos && word[0] != '#') return word;
  if (word.find('"') == std::string::npos) return '"' + word + '"';
  if (word.find('\'') == std::string::npos) return '\'' + word + '\'';
  return {};
}

std::string StateLine(const std::vector<std::string>& words) {
  std::string line = kStateMark;
  for (const std::string& word : words) {
    const std::string quoted = Quoted(word);
    if (quoted.empty()) return {};
    line += ' ' + quoted;
  }
  return line;
}

std::string Values(const std::vector<int>* values) { return values ? ValuesText(*values) : "unset"; }

}  // namespace

MacroState MacroState::Take(HostSession& session) {
  MacroState state;
  // Newer headers come later and take the ID's place, as the header list answers it.
  for (ZRKCommandHeader* header : session.Frame().Headers())
    state.headers[header->GetID().str()] = DescribeState(*header);
  for (const RepositoryName& name : session.Repositories().All()) {
    for (auto& [key, values] : ReadRepository(name).values)
      state.values[{static_cast<int>(name.kind), name.name, key}] = values;
  }
  return state;
}

struct MacroRecorder::File {
  explicit File(std::FILE* opened) : stream(opened) {}
  ~File() {
    if (stream) std::fclose(stream);
  }
  std::FILE* stream;
};

MacroRecorder::MacroRecorder() = default;
MacroRecorder::~MacroRecorder() = default;

void MacroRecorder::Start(const std::string& path, HostSession& session) {
  if (Recording()) throw ConsoleError("a macro is being recorded to '" + path_ + "' already; 'record off' first");
  // Not through a link, and never blocked by a FIFO: a macro is a plain file.
  std::string problem;
  const int fd = OpenPlainFile(path, O_WRONLY | O_CREAT, 0644, &problem);
  if (fd < 0) throw ConsoleError("cannot record to '" + path + "': " + problem);
  std::FILE* stream = ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
  if (!stream) {
    const std::string reason = std::strerror(errno);
    close(fd);
    throw ConsoleError("cannot record to '" + path + "': " + reason);
  }
  file_ = std::make_unique<File>(stream);
  path_ = path;
  start_ = MacroState::Take(session);
  Add("# zrkframe macro: replay with zrkframe --script FILE --replay");
  session.Frame().SetRecordReplay(false);
  session.Frame().SetRecordCapture(true);
}

void MacroRecorder::Add(const std::string& line) {
  if (!Recording()) return;
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return;
  const std::string command = line.substr(first, line.find_last_not_of(" \t\r\n") + 1 - first);
  if (std::fputs((command + '\n').c_str(), file_->stream) < 0 || std::fflush(file_->stream) != 0)
    throw ConsoleError("cannot write the macro '" + path_ + "': " + std::strerror(errno));
}

void MacroRecorder::Finish(HostSession& session) {
  if (!Recording()) return;
  session.Frame().SetRecordOff();
  const MacroState end = MacroState::Take(session);
  std::vector<std::string> lines;
  for (const auto& [id, state] : end.headers) {
    const auto start = start_.headers.find(id);
    if (start == start_.headers.end() || start->second != state) lines.push_back(StateLine({"header", id, state}));
  }
  std::map<std::tuple<int, std::string, std::string>, const std::vector<int>*> changed;
  for (const auto& [where, values] : end.values) {
    const auto start = start_.values.find(where);
    if (start == start_.values.end() || start->second != values) changed[where] = &values;
  }
  for (const auto& [where, values] : start_.values) {
    if (!end.values.count(where)) changed[where] = nullptr;
  }
  for (const auto& [where, values] : changed) {
    const auto& [kind, repository, key] = where;
    lines.push_back(StateLine({KindWord(kind), repository, key, Values(values)}));
  }
  std::string failure;
  try {
    for (const std::string& line : lines) {
      if (!line.empty()) Add(line);
    }
  } catch (const ConsoleError& error) {
    failure = error.what();
  }
  const bool closed = std::fclose(file_->stream) == 0;
  file_->stream = nullptr;
  file_.reset();
  if (!failure.empty()) throw ConsoleError(failure);
  if (!closed) throw ConsoleError("cannot write the macro '" + path_ + "': " + std::strerror(errno));
}

int CheckReplay(const std::string& macro, HostSession& session, std::ostream& out, std::ostream& err) {
  const MacroState now = MacroState::Take(session);
  int compared = 0;
  int differences = 0;
  std::istringstream lines(macro);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.rfind(std::string(kStateMark) + ' ', 0) != 0) continue;
    const std::vector<std::string> words = SplitWords(line.substr(3));
    std::string what;
    std::string found;
    std::string recorded;
    if (words.size() == 3 && words[0] == "header") {
      what = "header " + words[1];
      const auto header = now.headers.find(words[1]);
      found = header == now.headers.end() ? "not listed" : header->second;
      recorded = words[2];
    } else if (words.size() == 4 && (words[0] == "setting" || words[0] == "preference")) {
      const RepositoryKind kind = words[0] == "setting" ? RepositoryKind::Settings : RepositoryKind::Preferences;
      what = words[0] + ' ' + words[1] + ' ' + words[2];
      const RepositoryContent content = ReadRepository({kind, words[1]});
      const auto stored = content.values.find(words[2]);
      found = Values(stored == content.values.end() ? nullptr : &stored->second);
      recorded = words[3];
    } else {
      throw ConsoleError("line " + std::to_string(number) + " of the macro is not a recorded state: " + line);
    }
    ++compared;
    if (found == recorded) continue;
    ++differences;
    err << "zrkframe: replay diverged at line " << number << ": " << what << " is " << found << ", recorded "
        << recorded << std::endl;
  }
  if (compared == 0) throw ConsoleError("the macro carries no recorded state to compare ('#=' lines)");
  if (differences == 0) out << "replay: as recorded (" << compared << " states compared)\n";
  return differences;
}

}  // namespace zrkframe::host
