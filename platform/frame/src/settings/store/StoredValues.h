// The values a settings store holds now, kept three ways:
// - in key order, as the file lists them;
// - in a hash index by key whose entries stay put for the life of the store, through rehashing,
//   removal, rollback and the replacement of every value by a merge: a key resolved once is read
//   again with no lookup at all (every bound header re-reads its key at each modification);
// - as the text of each key's line in the file, rebuilt only for the keys that changed since the
//   text was last made, so that a save of a large repository copies its unchanged lines whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/store/SettingsText.h"

// A key of one repository resolved once. Null values: the key holds nothing now.
struct ZRKResolvedSettingKey {
  const std::vector<int>* values = nullptr;
};

namespace zrkframe {

class StoredValues {
 public:
  StoredValues() = default;
  StoredValues(const StoredValues&) = delete;
  StoredValues& operator=(const StoredValues&) = delete;

  const SettingValues& Map() const { return values_; }
  // Null when key holds nothing.
  const std::vector<int>* Find(std::string_view key) const;

  void Set(std::string_view key, std::vector<int> values);
  void Erase(std::string_view key);
  void Replace(SettingValues values);

  // The index entry of key, made when there is none; it follows key for the life of this object.
  const ZRKResolvedSettingKey* Resolve(std::string_view key);
  // Copies min(count, stored->size()) values; answers how many (0, values untouched, when stored
  // is null).
  static int Copy(const std::vector<int>* stored, int* values, int count) {
    if (stored == nullptr || count <= 0 || values == nullptr) return 0;
    const int copied = std::min(count, static_cast<int>(stored->size()));
    // One int is what a bound check header reads: no call to copy it.
    if (copied == 1) {
      *values = stored->front();
    } else {
      std::copy_n(stored->begin(), copied, values);
    }
    return copied;
  }

  // FormatSettings(Map()), byte for byte.
  std::string Text();

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  // Found or made; values_ holds the key exactly when the entry's values are not null, and
  // then they are values_'s own.
  ZRKResolvedSettingKey& EntryOf(std::string_view key);

  SettingValues values_;
  // Every key ever held or resolved; an entry is never removed, so that resolved keys stay valid.
  std::unordered_map<std::string, ZRKResolvedSettingKey, KeyHash, std::equal_to<>> index_;
  // The keys of values_ (viewing values_'s own), each with its line; an empty line is to be made.
  std::map<std::string_view, std::string> lines_;
};

}  // namespace zrkframe
