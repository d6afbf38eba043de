// Tab completion on the console: what the word under the cursor may become.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zrkframe::host {

// The kinds of name a command's words take.
enum class NameKind {
  Command,
  Header,
  Object,
  Repository,
  SettingKey,
  Key,
  File,
  Module,
  Mode,
  OnOff,
  RecordState
};

// The names of a kind as the session knows them when Tab is pressed. scope: for Key, the
// repository whose keys are asked for; for File, what is typed so far; else empty.
using NameSource = std::function<std::vector<std::string>(NameKind kind, const std::string& scope)>;

struct Completion {
  std::size_t start = 0;                // where the completed text begins in the line
  std::vector<std::string> candidates;  // each replaces the line from start to the cursor
};

// beforeCursor: the line up to the cursor. The word being typed is completed by the kind its
// command takes at that place: command names first, then header IDs, object names (which may
// hold blanks, so the rest of the line is one name), repository names, the keys of the known
// repositories, the keys stored in the repository a header is bound to, file names, module names, modes and
// on/off. Names that start with what is typed come first; when none does, names that start with it ignoring
// case. No candidates where the command takes no known name.
Completion Complete(const std::string& beforeCursor, const NameSource& names);

// The longest text every candidate starts with.
std::string CommonPrefix(const std::vector<std::string>& candidates);

}  // namespace zrkframe::host
