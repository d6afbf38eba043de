// The values a settings store holds now, kept three ways:
// - in key order, as the file lists them;
// - in a hash index by key whose entries stay put for the life of the store, through rehashing,
//   removal, rollback and the replacement of every value by a merge: a key resolved once is read
//   again with no lookup at all (every bound header re-reads its key at each modification);
// - as the text of the file, which a save writes: a change that leaves a key's line as long as it
//   was is written over that line, so that a save of a large repository formats only the keys
//   that changed; a key added or removed, or a line that grows or shrinks, has the whole text
//   made again.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ZRKResolvedSettingKey.h"
#include "settings/store/SettingsText.h"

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

  // FormatSettings(Map()), byte for byte; valid until the next change.
  const std::string& Text();

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // Where a key's line stands in text_.
  struct Line {
    const std::vector<int>* values;  // values_'s own
    std::size_t offset = 0;
    std::size_t length = 0;
    bool stale = false;  // changed since text_ was made
  };
  using Lines = std::map<std::string_view, Line>;

  // Found or made; values_ holds the key exactly when the entry's values are not null, and
  // then they are values_'s own.
  ZRKResolvedSettingKey& EntryOf(std::string_view key);
  // The keys changed: text_ is made again at the next Text.
  void ForgetText() noexcept;
  // Writes the stale lines over their old text; false, with nothing lost, when one would not fit.
  bool PatchText();
  void MakeText();

  SettingValues values_;
  // Every key ever held or resolved; an entry is never removed, so that resolved keys stay valid.
  std::unordered_map<std::string, ZRKResolvedSettingKey, KeyHash, std::equal_to<>> index_;
  // The keys of values_, viewing values_'s own.
  Lines lines_;
  std::string text_;
  // text_ holds every line of lines_ where it says, those of staleLines_ with their old values.
  bool textMade_ = false;
  std::vector<Lines::value_type*> staleLines_;
  std::string scratch_;
};

}  // namespace zrkframe
