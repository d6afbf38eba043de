// Changes of keys in a repository, for changing many keys at once
// (ZRKSettingRepository::ApplyChanges): the bound headers then read the repository once, not once
// per key.
#pragma once

#include "ZRKFrameExport.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every key with its values, in key order, as a repository's Entries gives them.
using ZRKSettingEntries = std::vector<std::pair<std::string, std::vector<int>>>;

// One key written or removed.
struct ZRKSettingChange {
  // The key changed.
  std::string key;
  // What it holds after the change; nullopt: the key is removed.
  std::optional<std::vector<int>> values;
};

// What turns from into to, in key order: the keys that to holds differently or alone written,
// the keys that only from holds removed.
ZRK_FRAME_API std::vector<ZRKSettingChange> ZRKSettingChangesBetween(const ZRKSettingEntries& from,
                                                                     const ZRKSettingEntries& to);
