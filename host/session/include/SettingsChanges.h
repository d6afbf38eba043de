// Changes of many keys in the repositories, as a reset, an import or a restore makes them: shown
// before they are made (each key old -> new), then written through each repository at once, so
// that its bound headers read it once, and saved, which merges them key by key with what other
// processes saved.
#pragma once

#include "Effect.h"
#include "KnownRepositories.h"

#include "ZRKSettingChange.h"

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

struct RepositoryChanges {
  RepositoryName name;
  std::vector<KeyChange> changes;
  // What the user should know of the changes: a key reset by removal whose headers disagree.
  std::vector<std::string> notes;
  bool saved = false;
  std::string failure;  // why it was not changed or not saved; empty when it was
};

// The change of key to now, or nullopt when the repository already holds that.
std::optional<KeyChange> ChangeOf(const ZRKSettingEntries& current, const std::string& key,
                                  const std::optional<std::vector<int>>& now);
// What turns current into the values of changes (ZRKSettingChangesBetween's or any).
std::vector<KeyChange> ChangesFrom(const ZRKSettingEntries& current,
                                   const std::vector<ZRKSettingChange>& changes);

// key as a host shows it: as it stands when it is printable ASCII, else quoted and escaped, so
// that a key another process stored cannot move a terminal's cursor or hide in the output.
std::string ShownKey(const std::string& key);

// "settings NAME KEY: OLD -> NEW", NEW "removed" and OLD "unset" where there is none.
std::string ChangeText(const RepositoryName& repository, const KeyChange& change);

// Writes the changes of each repository that has some and saves it; fills saved and failure.
void ApplyAndSave(std::vector<RepositoryChanges>& repositories);
// How many keys plan changes.
std::size_t KeyCount(const std::vector<RepositoryChanges>& plan);
// "1 key", "3 keys": count with one or many.
std::string Counted(std::size_t count, const char* one, const char* many);

}  // namespace zrkframe::host
