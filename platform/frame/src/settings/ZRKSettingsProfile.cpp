/*
 * Writes several repositories into one text, a settings profile, and reads such a text back. The
 * text is a version line followed by sections, each a heading with the repository's kind and name
 * and then its key lines in the format of the settings files. Parse goes through it line by line
 * and gives up at the first line it cannot accept, so a caller gets either the whole profile or
 * one error with its line number. Read and Write add the file around Parse and the finished text.
 */
#include "ZRKSettingsProfile.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "settings/store/AtomicFile.h"
#include "settings/store/FileAccess.h"
#include "settings/store/RepositoryName.h"
#include "settings/store/SettingsStore.h"
#include "settings/store/SettingsText.h"

namespace {

constexpr std::string_view kFirstWord = "ZRKProfile ";
constexpr std::string_view kSettingsSection = "[settings ";
constexpr std::string_view kPreferencesSection = "[preferences ";

// Builds a fresh result, so the repositories parsed before the error are not handed out.
ZRKProfileReadResult Refused(std::size_t line, std::string error) {
  ZRKProfileReadResult result;
  result.errorLine = line;
  result.error = std::move(error);
  return result;
}

// Empty when line is a version line this program reads, else why not.
std::string CheckVersionLine(std::string_view line) {
  if (!line.starts_with(kFirstWord)) return "not a settings profile (it does not start with \"ZRKProfile\")";
  const std::string_view number = line.substr(kFirstWord.size());
  int version = 0;
  const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), version);
  // The number must fill the rest of the line: "1x" stops at the x and is refused, as are 0 and
  // negative numbers.
  if (failure != std::errc() || end != number.data() + number.size() || version < 1)
    return "not a settings profile version: \"" + std::string(number.substr(0, 32)) + "\"";
  if (version > ZRKSettingsProfile::kVersion)
    return "the profile is of version " + std::to_string(version) + ", newer than this program reads (" +
           std::to_string(ZRKSettingsProfile::kVersion) + ")";
  return {};
}

// A section line: false when line is none.
bool ParseSection(std::string_view line, ZRKProfileRepository* section) {
  // "[settings view]" has 15 characters and its opening 10, so the name is the 4 characters from
  // position 10, "view". The name is not checked here; Parse does that. Other bracketed lines
  // answer false and go on to the key parser.
  if (!line.ends_with(']')) return false;
  for (const auto& [opening, preferences] :
       {std::pair{kSettingsSection, false}, std::pair{kPreferencesSection, true}}) {
    if (!line.starts_with(opening)) continue;
    section->name = std::string(line.substr(opening.size(), line.size() - opening.size() - 1));
    section->preferences = preferences;
    return true;
  }
  return false;
}

}  // namespace

// Names are written as given. An invalid name, or the same kind and name twice, makes a text that
// Parse refuses.
std::string ZRKSettingsProfile::Format(const std::vector<ZRKProfileRepository>& repositories) {
  std::string text = std::string(kFirstWord) + std::to_string(kVersion) + "\n";
  for (const ZRKProfileRepository& repository : repositories) {
    text += std::string(repository.preferences ? kPreferencesSection : kSettingsSection) + repository.name +
            "]\n";
    for (const auto& [key, values] : repository.entries) zrkframe::AppendSettingLine(key, values, &text);
  }
  return text;
}

ZRKProfileReadResult ZRKSettingsProfile::Parse(std::string_view text) {
  ZRKProfileReadResult result;
  // The kind is part of the entry, so a settings and a preferences repository may share a name.
  std::set<std::pair<bool, std::string>> sections;
  std::set<std::string, std::less<>> keys;  // of the current section
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', start);
    // Every line must end in a newline, the last one too; that is how a text cut off in the middle
    // of a line is noticed.
    if (end == std::string_view::npos) return Refused(number, "the line does not end: the profile was cut");
    const std::string_view line = text.substr(start, end - start);
    // Headings are compared without the newline, while the key parser is given the line with it.
    const std::string_view withEnd = text.substr(start, end + 1 - start);
    start = end + 1;
    if (number == 1) {
      if (std::string error = CheckVersionLine(line); !error.empty()) return Refused(1, std::move(error));
      continue;
    }
    // Blank lines and comments are allowed only from the second line on; the first must be the
    // version line.
    if (line.empty() || line.front() == '#') continue;
    ZRKProfileRepository section;
    if (ParseSection(line, &section)) {
      if (!zrkframe::IsValidRepositoryName(section.name))
        return Refused(number, "invalid repository name " + zrkframe::QuoteSettingKey(section.name));
      if (!sections.insert({section.preferences, section.name}).second)
        return Refused(number, "the repository " + section.name + " comes twice");
      result.repositories.push_back(std::move(section));
      // Starts the key check afresh, so two repositories may hold the same key.
      keys.clear();
      continue;
    }
    if (result.repositories.empty())
      return Refused(number, "a key before the first [settings NAME] or [preferences NAME]");
    zrkframe::SettingsParseResult parsed = zrkframe::ParseSettingLines(withEnd);
    if (!parsed.ok) return Refused(number, parsed.error);
    for (auto& [key, values] : parsed.values) {
      // A repeated key is refused here, where salvaging a kept-aside copy would take the last one.
      if (!keys.insert(key).second)
        return Refused(number, "the key " + zrkframe::QuoteSettingKey(key) + " comes twice");
      result.repositories.back().entries.emplace_back(key, std::move(values));
    }
  }
  // No line was counted, so the loop never checked a version line.
  if (number == 0) return Refused(1, "the profile is empty");
  // Keys come in the file's order; a repository lists them in key order.
  for (ZRKProfileRepository& repository : result.repositories)
    std::sort(repository.entries.begin(), repository.entries.end());
  result.ok = true;
  return result;
}

ZRKProfileReadResult ZRKSettingsProfile::Read(const std::string& path) {
  std::string bytes;
  std::string error;
  const zrkframe::ReadStatus status =
      zrkframe::ReadWholeFile(path, zrkframe::kDefaultMaxSettingsFileSize, &bytes, &error);
  if (status == zrkframe::ReadStatus::Missing) return Refused(0, "no such file: " + path);
  if (status == zrkframe::ReadStatus::Failed) return Refused(0, error);
  return Parse(bytes);
}

bool ZRKSettingsProfile::Write(const std::string& path, const std::string& text, std::string* error) {
  // A profile whose folder could not be synced is written all the same: only a power loss now
  // could take it back.
  const zrkframe::Replacement written = zrkframe::WriteFileAtomically(path, text, error);
  return written == zrkframe::Replacement::Done || written == zrkframe::Replacement::DoneFolderNotSynced;
}
