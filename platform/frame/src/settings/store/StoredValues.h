// The values a settings store holds now, in key order as the file lists them, and:
// - for each key resolved once (every bound header resolves its own), an entry that stays put
//   for the life of the store, through removal, rollback and the replacement of every value by a
//   merge: it is read again with no lookup at all. Only resolved keys have one: a store of a
//   million keys, of which a few are bound, keeps a million keys and a few entries;
// - the text of the file, which a save writes: a change that leaves a key's line as long as it
//   was is written over that line, found by its key in the sorted text, so that a save of a large
//   repository formats only the keys that changed; a key added or removed, or a line that grows
//   or shrinks, has the whole text made again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/store/SettingsText.h"
#include "settings/store/ZRKResolvedSettingKey.h"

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

  // The entry of key, made when there is none; it follows key for the life of this object.
  const ZRKResolvedSettingKey* Resolve(std::string_view key);

  // FormatSettings(Map()), byte for byte; valid until the next change.
  const std::string& Text();

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  // Points the entry of key, when it has one, at values.
  void Follow(std::string_view key, const std::vector<int>* values);
  // The keys changed: text_ is made again at the next Text.
  void ForgetText() noexcept;
  // Writes the lines of the changed keys over their old text; false, with nothing lost, when one
  // would not fit.
  bool PatchText();
  void MakeText();

  SettingValues values_;
  // Every key ever resolved; an entry is never removed, so that resolved keys stay valid.
  std::unordered_map<std::string, ZRKResolvedSettingKey, KeyHash, std::equal_to<>> resolved_;
  std::string text_;
  // text_ holds every key's line, those of staleKeys_ with their old values.
  bool textMade_ = false;
  std::vector<std::string> staleKeys_;
  std::string scratch_;
};

}  // namespace zrkframe
