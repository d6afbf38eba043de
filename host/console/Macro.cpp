/*
 * Records console commands into a script and later tells whether a replay ends in the same state.
 * MacroState::Take reads headers, stored values and objects; MacroRecorder takes one such state in
 * Start and another in Finish, and writes the differences as "#= " lines after the commands. For a
 * replay, MacroReplay::Read is given the script's lines and keeps the state lines, then Check
 * compares them with the session as it is now. StateLine and StateWords must stay each other's
 * inverse, or recorded states no longer compare.
 */
#include "Macro.h"

#include "HeaderDescription.h"
#include "HostSession.h"
#include "ObjectState.h"
#include "PlainFile.h"
#include "PrintableText.h"
#include "RepositoryContent.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSampleAnnotatedPart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zrkframe::host {

namespace {

constexpr const char* kMacroMark = "# zrkframe macro: replay with zrkframe --script FILE --replay";
// Three bytes long: StateLine tests for a line longer than 3 and Check cuts 3 off, so the three
// places change together.
constexpr const char* kStateMark = "#= ";

// Takes the kind as the int that MacroState's keys hold. Check turns the word back into a kind, so
// both must know the same two words.
const char* KindWord(int kind) {
  return kind == static_cast<int>(RepositoryKind::Settings) ? "setting" : "preference";
}

// A quote inside the word is escaped even when no quotes go around it, so a word that begins with
// one is not read back as quoted. The word a "b" becomes "a \x22b\x22", and an empty word becomes
// "", which keeps its place in the line.
std::string StateWord(const std::string& word) {
  const std::string shown = Printable(word, "\"");
  return word.empty() || word.find(' ') != std::string::npos ? '"' + shown + '"' : shown;
}

std::string StateLine(const std::vector<std::string>& words) {
  std::string line = kStateMark;
  for (const std::string& word : words) {
    // True once a word is in, since even an empty word adds its two quotes.
    if (line.size() > 3) line += ' ';
    line += StateWord(word);
  }
  return line;
}

// The words of a state line after its mark; false when one is malformed.
bool StateWords(const std::string& text, std::vector<std::string>& words) {
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const bool quoted = text[i] == '"';
    const std::size_t start = quoted ? i + 1 : i;
    // A quote within a word was written as \x22, so the next plain quote ends a quoted word;
    // another word ends at a space or with the text.
    const std::size_t end = text.find(quoted ? '"' : ' ', start);
    if (quoted && end == std::string::npos) return false;
    std::string word;
    if (!FromPrintable(
            std::string_view(text).substr(start, (end == std::string::npos ? text.size() : end) - start),
            word))
      return false;
    words.push_back(std::move(word));
    // Steps over a closing quote but leaves a space to the next round: in "a b" c the closing
    // quote is at 4, so i becomes 5.
    i = end == std::string::npos ? text.size() : end + (quoted ? 1 : 0);
  }
  return true;
}

// A header state as macros recorded it before the states had words ("checked (cmd 3)", "cmd 0"),
// in today's words, so that an older macro still compares.
std::string TodaysWords(const std::string& state) {
  // The suffix is cut off first and put back after, so "checked (cmd 3), unavailable" becomes
  // "checked, unavailable".
  const std::size_t suffix = state.find(", unavailable");
  const std::string words = state.substr(0, suffix);
  const std::string rest = suffix == std::string::npos ? "" : state.substr(suffix);
  if (words == "checked (cmd 3)") return "checked" + rest;
  if (words == "unchecked (cmd 0)") return "unchecked" + rest;
  if (words == "cmd 0") return "command ready" + rest;
  if (words.rfind("cmd ", 0) == 0) return "command running" + rest;
  return state;
}

std::string Values(const std::vector<int>* values) { return values ? ValuesText(*values) : "unset"; }

// Pairs each key that is new or has another value with a pointer to its value in end, and each key
// gone from end with null. Start {a 1, b 2} and end {b 3, c 4} give a null, b 3, c 4, in key
// order. The pointers lead into end, which must outlive the result.
template <class Key, class Value>
std::vector<std::pair<Key, const Value*>> Changed(const std::map<Key, Value>& start,
                                                  const std::map<Key, Value>& end) {
  std::map<Key, const Value*> changed;
  for (const auto& [key, value] : end) {
    const auto before = start.find(key);
    if (before == start.end() || before->second != value) changed[key] = &value;
  }
  for (const auto& [key, value] : start) {
    if (!end.count(key)) changed[key] = nullptr;
  }
  return {changed.begin(), changed.end()};
}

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
  for (const auto& [name, kind] : session.Part().Objects()) {
    ZRKBaseUnknown* object = session.Part().Find(name);
    // A name for which Find answers null is left out of the state.
    if (object) state.objects[name] = ObjectState(*object);
  }
  return state;
}

// Owns the stream and the temporary file. Destruction deletes the file unless Finish has cleared
// its name, so a recording dropped halfway leaves the file at the macro's path as it was.
struct MacroRecorder::File {
  File(std::FILE* opened, std::string temporaryPath) : stream(opened), temporary(std::move(temporaryPath)) {}
  ~File() {
    if (stream) std::fclose(stream);
    if (!temporary.empty()) unlink(temporary.c_str());
  }
  std::FILE* stream;
  std::string temporary;  // removed unless it was put in place
};

// Defined here, where File is complete, since unique_ptr needs the whole type to destroy it.
MacroRecorder::MacroRecorder() = default;
MacroRecorder::~MacroRecorder() = default;

void MacroRecorder::Start(const std::string& path, HostSession& session) {
  if (Recording())
    throw ConsoleError("a macro is being recorded to '" + path_ + "' already; 'record off' first");
  struct stat status {};
  // lstat looks at a link itself, so a link is refused even when it points to a regular file. A
  // path with nothing there passes.
  if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    throw ConsoleError("cannot record to '" + path + "': not a regular file");
  // A new file, so that no other file, and no file a link points to, is ever truncated, and the
  // mode of a file replaced is left as it was on the old one, which goes away whole.
  const std::string temporary = path + ".recording-" + std::to_string(getpid());
  std::string problem;
  // O_EXCL fails when the temporary name is taken. That name is the path plus a suffix, so both
  // lie in one folder and Finish can rename one over the other: hide.zrk in process 41 is written
  // as hide.zrk.recording-41.
  const int fd = OpenPlainFile(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666, &problem);
  if (fd < 0) throw ConsoleError("cannot record to '" + path + "': " + problem);
  std::FILE* stream = fdopen(fd, "w");
  if (!stream) {
    // Kept before close and unlink, which may set errno themselves.
    const std::string reason = std::strerror(errno);
    close(fd);
    unlink(temporary.c_str());
    throw ConsoleError("cannot record to '" + path + "': " + reason);
  }
  // Recording() is true from here on, which Add needs in order to write the mark.
  file_ = std::make_unique<File>(stream, temporary);
  path_ = path;
  // The baseline must be taken before the first command runs, or that command's effects would not
  // show as changes.
  start_ = MacroState::Take(session);
  Add(kMacroMark);
  session.Frame().SetRecordReplay(false);
  session.Frame().SetRecordCapture(true);
}

void MacroRecorder::Add(const std::string& line) {
  if (!Recording()) return;
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return;
  const std::string command = line.substr(first, line.find_last_not_of(" \t\r\n") + 1 - first);
  // Flushed line by line, so that a write error shows at the command that met it and not only in
  // Finish.
  if (std::fputs((command + '\n').c_str(), file_->stream) < 0 || std::fflush(file_->stream) != 0)
    throw ConsoleError("cannot write the macro '" + path_ + "': " + std::strerror(errno));
}

void MacroRecorder::Finish(HostSession& session) {
  if (!Recording()) return;
  session.Frame().SetRecordOff();
  const MacroState end = MacroState::Take(session);
  std::vector<std::string> lines;
  // A header gone since Start comes as null and gets no line, while a removed key is written below
  // as "unset".
  for (const auto& [id, state] : Changed(start_.headers, end.headers)) {
    if (state) lines.push_back(StateLine({"header", id, *state}));
  }
  for (const auto& [where, values] : Changed(start_.values, end.values)) {
    const auto& [kind, repository, key] = where;
    lines.push_back(StateLine({KindWord(kind), repository, key, Values(values)}));
  }
  for (const auto& [name, state] : Changed(start_.objects, end.objects)) {
    if (state) lines.push_back(StateLine({"object", name, *state}));
  }
  std::string failure;
  try {
    // Add writes only while file_ is set, so these lines must go out before it is moved away. An
    // error is held back until the stream is closed and the recording has ended.
    for (const std::string& line : lines) Add(line);
  } catch (const ConsoleError& error) {
    failure = error.what();
  }
  // Ends the recording whatever follows; the local owner deletes the temporary file if its name is
  // still set on return.
  const std::unique_ptr<File> file = std::move(file_);
  const bool closed = std::fclose(file->stream) == 0;
  // Keeps the destructor from closing the stream a second time.
  file->stream = nullptr;
  if (failure.empty() && !closed) failure = "cannot write the macro '" + path_ + "': " + std::strerror(errno);
  // Only a file written and closed without error takes the place of the one at path_.
  if (failure.empty() && rename(file->temporary.c_str(), path_.c_str()) != 0)
    failure = "cannot put the macro in place at '" + path_ + "': " + std::strerror(errno);
  if (failure.empty()) file->temporary.clear();
  if (!failure.empty()) throw ConsoleError(failure);
}

// Expects line numbers that start at 1, since the mark counts only on the first line. The numbers
// are kept to name the place of a difference.
void MacroReplay::Read(int number, const std::string& line) {
  if (number == 1 && line == kMacroMark) isMacro_ = true;
  if (line.rfind(kStateMark, 0) == 0) states_.emplace_back(number, line);
}

int MacroReplay::Check(HostSession& session, std::ostream& out, std::ostream& err) const {
  if (!isMacro_)
    throw ConsoleError(name_ + " is not a macro: its first line is not \"" + kMacroMark +
                       "\"; 'record capture FILE' makes one");
  const MacroState now = MacroState::Take(session);
  int differences = 0;
  for (const auto& [number, line] : states_) {
    std::vector<std::string> words;
    std::string what;
    std::string found;
    const auto listed = [](const std::map<std::string, std::string>& states, const std::string& name) {
      const auto state = states.find(name);
      return state == states.end() ? std::string("not listed") : state->second;
    };
    const bool read = StateWords(line.substr(3), words);
    if (read && words.size() == 3 && words[0] == "header") {
      found = listed(now.headers, words[1]);
    } else if (read && words.size() == 3 && words[0] == "object") {
      found = listed(now.objects, words[1]);
    } else if (read && words.size() == 4 && (words[0] == "setting" || words[0] == "preference")) {
      const RepositoryKind kind =
          words[0] == "setting" ? RepositoryKind::Settings : RepositoryKind::Preferences;
      const RepositoryContent content = ReadRepository({kind, words[1]});
      // An absent key gives "unset", the word Finish writes for a removed key, so a removal that
      // happened again compares equal.
      const auto stored = content.values.find(words[2]);
      found = Values(stored == content.values.end() ? nullptr : &stored->second);
    } else {
      throw ConsoleError(name_ + ':' + std::to_string(number) + ": not a recorded state: " + line);
    }
    // At least three words are here, since other shapes threw above. Only header states have an
    // older wording to translate.
    const std::string recorded = words[0] == "header" ? TodaysWords(words.back()) : words.back();
    // The words before the last name the thing compared, such as "setting REPOSITORY KEY", quoted
    // again as in the file.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (i) what += ' ';
      what += StateWord(words[i]);
    }
    if (found == recorded) continue;
    ++differences;
    err << "zrkframe: " << name_ << ':' << number << ": replay diverged: " << what << " is "
        << Printable(found) << ", recorded " << Printable(recorded) << std::endl;
  }
  if (differences > 0) return differences;
  out << "replay: as recorded (" << states_.size() << (states_.size() == 1 ? " state" : " states")
      << " compared)\n";
  return differences;
}

}  // namespace zrkframe::host
