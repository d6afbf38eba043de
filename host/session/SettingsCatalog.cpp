#include "SettingsCatalog.h"

#include "HostSession.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSettingBinding.h"
#include "ZRKSettingRepository.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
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

void DecideDefault(SettingEntry& entry) {
  if (entry.headers.empty()) return;
  const int first = entry.headers.front().defaultValue;
  // Headers show any nonzero value as checked: defaults of 1 and 5 show alike.
  const bool agree =
      std::all_of(entry.headers.begin(), entry.headers.end(),
                  [&](const BoundHeaderEntry& header) { return (header.defaultValue != 0) == (first != 0); });
  if (agree) {
    entry.defaultValue = first;
  } else {
    entry.defaultsDisagree = true;
  }
}

bool ByKey(const SettingEntry& entry, std::string_view key) { return entry.key < key; }

BoundHeaderEntry EntryOf(const ZRKBoundHeader& bound) {
  const ZRKSettingBinding& binding = *bound.binding;
  return {bound.header, binding.defaultValue, binding.followsChanges, binding.perWorkbench};
}

void AddHeaders(const std::vector<ZRKBoundHeader>& bound, SettingEntry& entry) {
  for (const ZRKBoundHeader& header : bound) entry.headers.push_back(EntryOf(header));
}

// The keys the per-workbench headers read now are inserted one by one (they are few), and each
// key takes the per-workbench headers that read it in some workbench.
void AddPerWorkbench(const std::vector<ZRKBoundHeader>& perWorkbench, std::vector<SettingEntry>& keys) {
  if (perWorkbench.empty()) return;
  for (const ZRKBoundHeader& bound : perWorkbench) {
    const std::optional<std::string> key = bound.binding->EffectiveKey();
    if (!key) continue;
    const auto at = std::lower_bound(keys.begin(), keys.end(), *key, ByKey);
    if (at == keys.end() || at->key != *key) keys.insert(at, {*key, std::nullopt, {}, std::nullopt, false});
  }
  for (SettingEntry& entry : keys) {
    for (const ZRKBoundHeader& bound : perWorkbench)
      if (bound.binding->Covers(entry.key)) entry.headers.push_back(EntryOf(bound));
  }
}

// One repository of the catalog: its stored keys and the keys its headers are bound to, both in
// key order, merged in one pass, so that a catalog of many keys with their headers costs little
// more per key than listing the keys: no key is looked up.
RepositoryEntry ReadEntry(const RepositoryName& name) {
  RepositoryEntry repository{name, {}, false, {}};
  const ZRKRepositoryBindings* bindings = ZRKSettingBindings::Of(name.kind == Kind::Preferences, name.name);
  static const ZRKRepositoryBindings::ByKey kNoBindings;
  const ZRKRepositoryBindings::ByKey& bound = bindings ? bindings->Keys() : kNoBindings;
  auto nextBound = bound.begin();
  std::vector<SettingEntry>& keys = repository.keys;
  // A bound key that comes before the next stored one holds nothing.
  const auto addUnstored = [&] {
    keys.push_back({nextBound->first, std::nullopt, {}, std::nullopt, false});
    AddHeaders((nextBound++)->second, keys.back());
  };
  WithRepository(name, [&](auto* opened) {
    if (!opened) return;
    repository.opened = true;
    repository.filePath = opened->GetFilePath();
    keys.reserve(opened->KeyCount() + bound.size());
    opened->ForEachEntry([&](const std::string& key, const std::vector<int>& values) {
      int order = 1;
      while (nextBound != bound.end() && (order = nextBound->first.compare(key)) < 0) addUnstored();
      keys.push_back({key, values, {}, std::nullopt, false});
      if (order == 0) AddHeaders((nextBound++)->second, keys.back());
    });
  });
  while (nextBound != bound.end()) addUnstored();
  if (bindings) AddPerWorkbench(bindings->PerWorkbench(), keys);
  for (SettingEntry& entry : keys) DecideDefault(entry);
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
  for (const ZRKBoundRepository& bound : ZRKSettingBindings::Repositories())
    names.insert({bound.preferences ? Kind::Preferences : Kind::Settings, bound.name});

  std::vector<RepositoryEntry> catalog;
  for (const auto& [kind, name] : names) {
    if (only && name != *only) continue;
    known.Add(kind, name);
    catalog.push_back(ReadEntry({kind, name}));
  }
  return catalog;
}

std::vector<RepositoryEntry> FindSettings(const std::vector<RepositoryEntry>& catalog,
                                          const std::string& text) {
  std::vector<RepositoryEntry> found;
  for (const RepositoryEntry& repository : catalog) {
    RepositoryEntry matching{repository.name, repository.filePath, repository.opened, {}};
    const bool named = ContainsIgnoringCase(repository.name.name, text);
    for (const SettingEntry& entry : repository.keys) {
      const bool headerNamed =
          std::any_of(entry.headers.begin(), entry.headers.end(), [&](const BoundHeaderEntry& bound) {
            return ContainsIgnoringCase(bound.header->GetID().str(), text);
          });
      if (named || headerNamed || ContainsIgnoringCase(entry.key, text)) matching.keys.push_back(entry);
    }
    if (!matching.keys.empty()) found.push_back(std::move(matching));
  }
  return found;
}

}  // namespace zrkframe::host
