/*
 * Works out what could complete the text before the cursor. Complete splits that text at blanks,
 * and the command word together with the position of the word being typed decides, through
 * ArgumentOf, which kind of name fits. The names come from a fixed list or from the caller's
 * NameSource, and Matching keeps those that begin with what was typed. The result also says where
 * in the text the completed part starts. CommonPrefix then gives the part a set of candidates
 * agrees on. No state is kept between calls.
 */
#include "Completion.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace zrkframe::host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The scope handed to the NameSource for keys of commands that name no repository themselves, such
// as check and keepdisplay.
constexpr const char* kCheckRepository = "ZRKTPSCheckHdr";

// What ArgumentOf tells Complete about one position. Since scopeWord counts the command as word 0,
// which never names a repository, 0 is free to mean that none was typed.
struct Argument {
  NameKind kind;
  bool restOfLine = false;    // a name with blanks, typed as it is at the end of the line
  std::size_t scopeWord = 0;  // for keys: the word naming the repository (0: the check headers')
};

// The kind of name word number `index` (1 for the first after the command) of command takes.
std::optional<Argument> ArgumentOf(const std::string& command, std::size_t index) {
  if (command == "help" && index == 1) return Argument{NameKind::Command};
  if ((command == "click" || command == "headers") && index == 1) return Argument{NameKind::Header};
  if (command == "wait" && index == 2) return Argument{NameKind::Header};
  if ((command == "check" || command == "keepdisplay") && index == 2) return Argument{NameKind::Key};
  // In "prefcheck ID REPOSITORY KEY" the key is word 3 and its repository word 2, hence the scope
  // word.
  if (command == "prefcheck" && index == 3) return Argument{NameKind::Key, false, 2};
  if (command == "record" && index == 2) return Argument{NameKind::File};
  // Every word after the header belongs to the object's name, so any index above 1 gives the same
  // answer. Index 0 does not get here, because Complete handles the command word itself.
  if (command == "clip") return index == 1 ? Argument{NameKind::Header} : Argument{NameKind::Object, true};
  if (command == "menu" || command == "select") return Argument{NameKind::Object, true};
  if ((command == "settings" || command == "recover") && index == 1) return Argument{NameKind::Repository};
  if ((command == "set" || command == "reset") && index == 1) return Argument{NameKind::Repository};
  if ((command == "set" || command == "reset") && index == 2) return Argument{NameKind::SettingKey};
  // No upper bound: each word from the second on is completed as another repository.
  if (command == "export" && index >= 2) return Argument{NameKind::Repository};
  if (command == "prefcheck" && index == 2) return Argument{NameKind::Repository};
  if (command == "load" && index == 1) return Argument{NameKind::Module};
  if (command == "mode" && index == 1) return Argument{NameKind::Mode};
  if (command == "mode" && index == 2) return Argument{NameKind::OnOff};
  if (command == "record" && index == 1) return Argument{NameKind::RecordState};
  return std::nullopt;
}

// The length test must come first, since std::equal reads typed.size() characters of name. An
// empty typed matches every name. The casts are needed because tolower is undefined for negative
// char values.
bool StartsWith(std::string_view name, std::string_view typed, bool ignoreCase) {
  if (name.size() < typed.size()) return false;
  return std::equal(typed.begin(), typed.end(), name.begin(), [ignoreCase](char a, char b) {
    if (!ignoreCase) return a == b;
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Case is ignored only when no name matches exactly as typed. With "Front" and "front view",
// typing "fr" finds just "front view", while "FR" finds both. Duplicates are dropped and the order
// of names is kept.
std::vector<std::string> Matching(const std::vector<std::string>& names, const std::string& typed) {
  for (const bool ignoreCase : {false, true}) {
    std::vector<std::string> found;
    for (const std::string& name : names) {
      if (StartsWith(name, typed, ignoreCase) && std::find(found.begin(), found.end(), name) == found.end())
        found.push_back(name);
    }
    if (!found.empty()) return found;
  }
  return {};
}

// An empty answer is the signal for Complete to ask the NameSource, so a new kind with a fixed
// list needs its case here.
std::vector<std::string> FixedNames(NameKind kind) {
  switch (kind) {
    case NameKind::Mode: return {"review", "navaddin", "refinement"};
    case NameKind::OnOff: return {"on", "off"};
    case NameKind::RecordState: return {"macro", "capture", "replay", "off"};
    default: return {};
  }
}

}  // namespace

Completion Complete(const std::string& beforeCursor, const NameSource& names) {
  // The words before the one being typed, and where each begins.
  std::vector<std::pair<std::size_t, std::string>> words;
  std::size_t i = 0;
  while (i < beforeCursor.size()) {
    while (i < beforeCursor.size() && IsBlank(beforeCursor[i])) ++i;
    const std::size_t start = i;
    while (i < beforeCursor.size() && !IsBlank(beforeCursor[i])) ++i;
    if (i > start) words.emplace_back(start, beforeCursor.substr(start, i - start));
  }
  // The empty test guards back(), and an empty text counts as the start of a first word.
  const bool afterBlank = beforeCursor.empty() || IsBlank(beforeCursor.back());
  // The word under the cursor; empty when the cursor follows a blank.
  const std::size_t index = afterBlank ? words.size() : words.size() - 1;
  // Without a trailing blank the loop above has stored at least one word, so size() - 1 and back()
  // are valid.
  const std::size_t wordStart = afterBlank ? beforeCursor.size() : words.back().first;

  Completion completion;
  if (index == 0) {
    completion.start = wordStart;
    completion.candidates = Matching(names(NameKind::Command, {}), beforeCursor.substr(wordStart));
    return completion;
  }
  const std::optional<Argument> argument = ArgumentOf(words[0].second, index);
  if (!argument) return completion;
  // A name that may hold blanks starts at the first word after the command's fixed ones.
  const std::size_t firstNameWord = words[0].second == "clip" ? 2 : 1;
  // For "menu Front ca" the start is 5, where Front begins, so the whole "Front ca" is matched
  // against names with blanks. For "menu " no name word exists yet, and the size test falls back
  // to the cursor's position.
  completion.start =
      argument->restOfLine && words.size() > firstNameWord ? words[firstNameWord].first : wordStart;
  const std::string typed = beforeCursor.substr(completion.start);
  std::string scope;
  // The scope word exists by now: a key at index 3 means that words 0 to 2 were typed before it.
  if (argument->kind == NameKind::Key)
    scope = argument->scopeWord ? words[argument->scopeWord].second : kCheckRepository;
  // For files the source is given the text typed so far; for the remaining kinds the scope stays
  // empty.
  if (argument->kind == NameKind::File) scope = typed;
  std::vector<std::string> known = FixedNames(argument->kind);
  if (known.empty()) known = names(argument->kind, scope);
  completion.candidates = Matching(known, typed);
  return completion;
}

// Starts from the first candidate and cuts it back at the first difference with each one: "click"
// and "clip" leave "cli". The comparison heeds case, so candidates found by ignoring case may
// share less than was typed, even nothing.
std::string CommonPrefix(const std::vector<std::string>& candidates) {
  if (candidates.empty()) return {};
  std::string prefix = candidates.front();
  for (const std::string& candidate : candidates) {
    const auto stop = std::mismatch(prefix.begin(), prefix.end(), candidate.begin(), candidate.end()).first;
    prefix.erase(stop, prefix.end());
  }
  return prefix;
}

}  // namespace zrkframe::host
