#include "SettingsCatalog.h"

#include "HostSession.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSettingBinding.h"
#include "ZRKSettingRepository.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

namespace zrkframe::host {

namespace {

constexpr std::string_view kFileSuffix = ".zrkset";

using Kind = RepositoryKind;

// The repositories whose files stand in the folder of kind; other entries are left alone.
void AddFilesOfFolder(const std::string& folder, Kind kind, std::set<std::pair<Kind, std::string>>& names) {
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) return;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view file = entry->d_name;
    if (!file.ends_with(kFileSuffix)) continue;
    const std::string name(file.substr(0, file.size() - kFileSuffix.size()));
    if (ZRKSettingRepository::IsValidName(name.c_str())) names.insert({kind, name});
  }
  ::closedir(directory);
}

// The bindings of one repository, by the key they read.
struct BindingIndex {
  std::map<std::string, std::vector<BoundHeaderEntry>, std::less<>> exact;
  // Per-workbench bindings by the key they name, which reads KEY_WORKBENCH.
  std::map<std::string, std::vector<BoundHeaderEntry>, std::less<>> perWorkbench;
  // The keys the headers read now, stored or not.
  std::set<std::string> read;

  std::vector<BoundHeaderEntry> Of(std::string_view key) const {
    std::vector<BoundHeaderEntry> found;
    if (const auto exactly = exact.find(key); exactly != exact.end()) found = exactly->second;
    if (perWorkbench.empty()) return found;
    for (std::size_t blank = key.find('_'); blank != std::string_view::npos; blank = key.find('_', blank + 1)) {
      if (const auto bound = perWorkbench.find(key.substr(0, blank)); bound != perWorkbench.end())
        found.insert(found.end(), bound->second.begin(), bound->second.end());
    }
    return found;
  }
};

using Indexes = std::map<std::pair<Kind, std::string>, BindingIndex>;

Indexes IndexBindings() {
  Indexes indexes;
  for (const ZRKBoundHeader& bound : ZRKSettingBindings::List()) {
    const ZRKSettingBinding& binding = *bound.binding;
    BindingIndex& index = indexes[{binding.preferences ? Kind::Preferences : Kind::Settings, binding.repository}];
    const BoundHeaderEntry entry{bound.header, binding.defaultValue, binding.followsChanges, binding.perWorkbench};
    (binding.perWorkbench ? index.perWorkbench : index.exact)[binding.key].push_back(entry);
    if (const std::optional<std::string> key = binding.EffectiveKey()) index.read.insert(*key);
  }
  return indexes;
}

void DecideDefault(SettingEntry& entry) {
  if (entry.headers.empty()) return;
  const int first = entry.headers.front().defaultValue;
  // Headers show any nonzero value as checked: defaults of 1 and 5 show alike.
  const bool agree = std::all_of(entry.headers.begin(), entry.headers.end(),
                                 [&](const BoundHeaderEntry& header) { return (header.defaultValue != 0) == (first != 0); });
  if (agree) {
    entry.defaultValue = first;
  } else {
    entry.defaultsDisagree = true;
  }
}

RepositoryEntry ReadEntry(const RepositoryName& name, const BindingIndex* index) {
  RepositoryEntry repository{name, {}, false, {}};
  ZRKSettingEntries stored;
  WithRepository(name, [&](auto* opened) {
    if (!opened) return;
    repository.opened = true;
    repository.filePath = opened->GetFilePath();
    stored = opened->Entries();
  });
  std::vector<std::string> unstored;
  if (index) {
    for (const std::string& key : index->read) {
      const auto at = std::lower_bound(stored.begin(), stored.end(), key,
                                       [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
      if (at == stored.end() || at->first != key) unstored.push_back(key);
    }
  }
  repository.keys.reserve(stored.size() + unstored.size());
  auto unstoredKey = unstored.begin();
  const auto add = [&](std::string key, std::optional<std::vector<int>> values) {
    SettingEntry entry{std::move(key), std::move(values), {}, std::nullopt, false};
    if (index) entry.headers = index->Of(entry.key);
    DecideDefault(entry);
    repository.keys.push_back(std::move(entry));
  };
  // Both lists are in key order: merged, the keys stay so.
  for (auto& [key, values] : stored) {
    while (unstoredKey != unstored.end() && *unstoredKey < key) add(*unstoredKey++, std::nullopt);
    add(std::move(key), std::move(values));
  }
  while (unstoredKey != unstored.end()) add(*unstoredKey++, std::nullopt);
  return repository;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view wanted) {
  return std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

}  // namespace

bool SettingEntry::Changed() const {
  if (!stored) return false;
  if (!defaultValue) return true;
  return *stored != std::vector<int>{*defaultValue};
}

std::optional<std::vector<int>> SettingEntry::ResetValue() const {
  if (!defaultValue) return std::nullopt;
  return std::vector<int>{*defaultValue};
}

std::vector<RepositoryEntry> CatalogSettings(HostSession& session, const std::optional<std::string>& only) {
  KnownRepositories& known = session.Repositories();
  std::set<std::pair<Kind, std::string>> names;
  for (const RepositoryName& name : known.All()) names.insert({name.kind, name.name});
  const std::string& folder = session.Frame().SettingsFolder();
  if (!folder.empty()) {
    AddFilesOfFolder(folder + "/settings", Kind::Settings, names);
    AddFilesOfFolder(folder + "/preferences", Kind::Preferences, names);
  }
  const Indexes indexes = IndexBindings();
  for (const auto& [name, index] : indexes) names.insert(name);

  std::vector<RepositoryEntry> catalog;
  for (const auto& [kind, name] : names) {
    if (only && name != *only) continue;
    known.Add(kind, name);
    const auto index = indexes.find({kind, name});
    catalog.push_back(ReadEntry({kind, name}, index == indexes.end() ? nullptr : &index->second));
  }
  return catalog;
}

std::vector<RepositoryEntry> FindSettings(const std::vector<RepositoryEntry>& catalog, const std::string& text) {
  std::vector<RepositoryEntry> found;
  for (const RepositoryEntry& repository : catalog) {
    RepositoryEntry matching{repository.name, repository.filePath, repository.opened, {}};
    const bool named = ContainsIgnoringCase(repository.name.name, text);
    for (const SettingEntry& entry : repository.keys) {
      const bool headerNamed = std::any_of(entry.headers.begin(), entry.headers.end(), [&](const BoundHeaderEntry& bound) {
        return ContainsIgnoringCase(bound.header->GetID().str(), text);
      });
      if (named || headerNamed || ContainsIgnoringCase(entry.key, text)) matching.keys.push_back(entry);
    }
    if (!matching.keys.empty()) found.push_back(std::move(matching));
  }
  return found;
}

}  // namespace zrkframe::host
