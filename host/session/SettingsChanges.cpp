#include "SettingsChanges.h"

#include <algorithm>

#include "RepositoryContent.h"

#include "ZRKSettingRepository.h"

namespace zrkframe::host {

namespace {

std::optional<std::vector<int>> StoredValue(const ZRKSettingEntries& current, const std::string& key) {
  const auto at =
      std::lower_bound(current.begin(), current.end(), key,
                       [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
  if (at == current.end() || at->first != key) return std::nullopt;
  return at->second;
}

}  // namespace

std::optional<KeyChange> ChangeOf(const ZRKSettingEntries& current, const std::string& key,
                                  const std::optional<std::vector<int>>& now) {
  std::optional<std::vector<int>> before = StoredValue(current, key);
  if (before == now) return std::nullopt;
  return KeyChange{key, std::move(before), now};
}

std::vector<KeyChange> ChangesFrom(const ZRKSettingEntries& current,
                                   const std::vector<ZRKSettingChange>& changes) {
  std::vector<KeyChange> made;
  for (const ZRKSettingChange& change : changes) {
    if (std::optional<KeyChange> one = ChangeOf(current, change.key, change.values))
      made.push_back(std::move(*one));
  }
  return made;
}

std::string ShownKey(const std::string& key) {
  const bool plain =
      !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  return plain ? key : ZRKSettingRepository::QuoteKey(key);
}

std::string ChangeText(const RepositoryName& repository, const KeyChange& change) {
  return std::string(KindName(repository.kind)) + " " + repository.name + " " + ShownKey(change.key) + ": " +
         (change.before ? ValuesText(*change.before) : "unset") + " -> " +
         (change.now ? ValuesText(*change.now) : "removed");
}

void ApplyAndSave(std::vector<RepositoryChanges>& repositories) {
  for (RepositoryChanges& repository : repositories) {
    if (repository.changes.empty()) continue;
    std::vector<ZRKSettingChange> changes;
    changes.reserve(repository.changes.size());
    for (const KeyChange& change : repository.changes) changes.push_back({change.key, change.now});
    WithRepository(repository.name, [&](auto* opened) {
      if (!opened) {
        repository.failure = "the repository cannot be opened";
        return;
      }
      if (FAILED(opened->ApplyChanges(changes))) {
        repository.failure = "out of memory while changing it";
        return;
      }
      repository.saved = SUCCEEDED(opened->SaveRepository(nullptr));
      if (!repository.saved) repository.failure = opened->LastSaveFailure();
    });
  }
}

std::size_t KeyCount(const std::vector<RepositoryChanges>& plan) {
  std::size_t keys = 0;
  for (const RepositoryChanges& repository : plan) keys += repository.changes.size();
  return keys;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace zrkframe::host
