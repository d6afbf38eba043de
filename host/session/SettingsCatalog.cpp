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
#include <map>
#include <string_view>
#include <unordered_map>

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
  const bool agree = std::all_of(entry.headers.begin(), entry.headers.end(),
                                 [&](const BoundHeaderEntry& header) { return (header.defaultValue != 0) == (first != 0); });
  if (agree) {
    entry.defaultValue = first;
  } else {
    entry.defaultsDisagree = true;
  }
}

bool ByKey(const SettingEntry& entry, std::string_view key) { return entry.key < key; }

Kind KindOf(const ZRKSettingBinding& binding) { return binding.preferences ? Kind::Preferences : Kind::Settings; }

bool SameRepository(const ZRKSettingBinding* a, const ZRKSettingBinding* b) {
  return a && a->preferences == b->preferences && a->repository == b->repository;
}

// One repository of the catalog while the bindings are sorted in: each binding finds its stored
// key by one hash lookup, so that a catalog of many keys and many bound headers costs little more
// per key than listing the keys.
class RepositoryBuilder {
 public:
  explicit RepositoryBuilder(const RepositoryName& name) : entry_{name, {}, false, {}} {
    ZRKSettingEntries stored;
    WithRepository(name, [&](auto* opened) {
      if (!opened) return;
      entry_.opened = true;
      entry_.filePath = opened->GetFilePath();
      stored = opened->Entries();
    });
    entry_.keys.reserve(stored.size());
    for (auto& [key, values] : stored) entry_.keys.push_back({std::move(key), std::move(values), {}, std::nullopt, false});
    // Views of the keys' own strings, which stay in place until Finish.
    slots_.reserve(entry_.keys.size());
    for (std::size_t slot = 0; slot < entry_.keys.size(); ++slot) slots_.emplace(entry_.keys[slot].key, slot);
  }

  void Add(const ZRKSettingBinding& binding, const BoundHeaderEntry& header) {
    if (binding.perWorkbench) {
      perWorkbench_.emplace_back(&binding, header);
      return;
    }
    if (const auto slot = slots_.find(binding.key); slot != slots_.end()) {
      entry_.keys[slot->second].headers.push_back(header);
    } else {
      unstored_[binding.key].push_back(header);
    }
  }

  RepositoryEntry Finish() {
    std::vector<SettingEntry>& keys = entry_.keys;
    slots_.clear();
    if (!unstored_.empty()) {
      std::vector<SettingEntry> merged;
      merged.reserve(keys.size() + unstored_.size());
      auto unstored = unstored_.begin();
      for (SettingEntry& stored : keys) {
        for (; unstored != unstored_.end() && unstored->first < stored.key; ++unstored)
          merged.push_back({unstored->first, std::nullopt, std::move(unstored->second), std::nullopt, false});
        merged.push_back(std::move(stored));
      }
      for (; unstored != unstored_.end(); ++unstored)
        merged.push_back({unstored->first, std::nullopt, std::move(unstored->second), std::nullopt, false});
      keys = std::move(merged);
    }
    // Per-workbench headers are few: the keys they read now are inserted one by one, and each
    // key is matched against them.
    for (const auto& [binding, header] : perWorkbench_) {
      const std::optional<std::string> key = binding->EffectiveKey();
      if (!key) continue;
      const auto at = std::lower_bound(keys.begin(), keys.end(), *key, ByKey);
      if (at == keys.end() || at->key != *key) keys.insert(at, {*key, std::nullopt, {}, std::nullopt, false});
    }
    if (!perWorkbench_.empty()) {
      for (SettingEntry& entry : keys) {
        for (const auto& [binding, header] : perWorkbench_)
          if (binding->Covers(entry.key)) entry.headers.push_back(header);
      }
    }
    for (SettingEntry& entry : keys) DecideDefault(entry);
    return std::move(entry_);
  }

 private:
  RepositoryEntry entry_;
  std::unordered_map<std::string_view, std::size_t> slots_;
  std::map<std::string, std::vector<BoundHeaderEntry>, std::less<>> unstored_;
  std::vector<std::pair<const ZRKSettingBinding*, BoundHeaderEntry>> perWorkbench_;
};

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
  const std::vector<ZRKBoundHeader> bindings = ZRKSettingBindings::List();
  const ZRKSettingBinding* previous = nullptr;
  for (const ZRKBoundHeader& bound : bindings) {
    // Headers come in runs bound to one repository: each run is looked up once.
    if (!SameRepository(previous, bound.binding)) names.insert({KindOf(*bound.binding), bound.binding->repository});
    previous = bound.binding;
  }

  std::map<std::pair<Kind, std::string>, RepositoryBuilder, std::less<>> builders;
  for (const auto& [kind, name] : names) {
    if (only && name != *only) continue;
    known.Add(kind, name);
    builders.emplace(std::pair(kind, name), RepositoryName{kind, name});
  }
  previous = nullptr;
  RepositoryBuilder* builder = nullptr;
  for (const ZRKBoundHeader& bound : bindings) {
    const ZRKSettingBinding& binding = *bound.binding;
    if (!SameRepository(previous, &binding)) {
      const auto found = builders.find(std::pair(KindOf(binding), binding.repository));
      builder = found == builders.end() ? nullptr : &found->second;
    }
    previous = &binding;
    if (builder) builder->Add(binding, {bound.header, binding.defaultValue, binding.followsChanges, binding.perWorkbench});
  }
  std::vector<RepositoryEntry> catalog;
  for (auto& [name, builder] : builders) catalog.push_back(builder.Finish());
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
