#include "settings/store/StoredValues.h"

#include <utility>

namespace zrkframe {

const std::vector<int>* StoredValues::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : found->second.values;
}

void StoredValues::Set(std::string_view key, std::vector<int> values) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(values);
    lines_.find(found->first)->second.clear();
    return;
  }
  const auto added = values_.emplace(std::string(key), std::move(values)).first;
  try {
    ZRKResolvedSettingKey& entry = EntryOf(key);
    lines_.emplace(added->first, std::string());
    entry.values = &added->second;
  } catch (...) {
    // A key that a read cannot find must not be held either.
    values_.erase(added);
    throw;
  }
}

void StoredValues::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  index_.find(key)->second.values = nullptr;
  lines_.erase(found->first);
  values_.erase(found);
}

// What can fail comes first, so that a failed allocation leaves everything as it was: a new
// index entry holds nothing, which is true until the values change hands, and a map's nodes stay
// where they are when the map is moved.
void StoredValues::Replace(SettingValues values) {
  std::vector<ZRKResolvedSettingKey*> entries;
  entries.reserve(values.size());
  std::map<std::string_view, std::string> lines;
  for (const auto& [key, stored] : values) {
    entries.push_back(&EntryOf(key));
    lines.emplace_hint(lines.end(), key, std::string());
  }
  for (auto& [key, entry] : index_) entry.values = nullptr;
  values_ = std::move(values);
  lines_ = std::move(lines);
  auto entry = entries.begin();
  for (const auto& [key, stored] : values_) (*entry++)->values = &stored;
}

const ZRKResolvedSettingKey* StoredValues::Resolve(std::string_view key) { return &EntryOf(key); }

ZRKResolvedSettingKey& StoredValues::EntryOf(std::string_view key) {
  const auto found = index_.find(key);
  // A key that values_ holds has its entry already: a new one holds nothing.
  if (found != index_.end()) return found->second;
  return index_.emplace(std::string(key), ZRKResolvedSettingKey{}).first->second;
}

std::string StoredValues::Text() {
  std::size_t size = SettingsFirstLine().size();
  auto line = lines_.begin();
  for (const auto& [key, values] : values_) {
    // lines_ holds the keys of values_, in the same order.
    if (line->second.empty()) AppendSettingLine(key, values, &line->second);
    size += line->second.size();
    ++line;
  }
  std::string text;
  text.reserve(size);
  text.append(SettingsFirstLine());
  for (const auto& [key, cached] : lines_) text.append(cached);
  return text;
}

}  // namespace zrkframe
