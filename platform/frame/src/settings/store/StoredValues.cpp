#include "settings/store/StoredValues.h"

namespace zrkframe {

const std::vector<int>* StoredValues::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : found->second.values;
}

void StoredValues::Set(std::string_view key, std::vector<int> values) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    auto& line = *lines_.find(found->first);
    if (!line.second.stale && textMade_) {
      staleLines_.push_back(&line);
      line.second.stale = true;
    }
    found->second = std::move(values);
    return;
  }
  const auto added = values_.emplace(std::string(key), std::move(values)).first;
  try {
    ZRKResolvedSettingKey& entry = EntryOf(key);
    lines_.emplace(added->first, Line{&added->second});
    entry.values = &added->second;
  } catch (...) {
    // A key that a read cannot find must not be held either.
    values_.erase(added);
    throw;
  }
  ForgetText();
}

void StoredValues::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  ForgetText();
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
  Lines lines;
  for (const auto& [key, stored] : values) {
    entries.push_back(&EntryOf(key));
    lines.emplace_hint(lines.end(), key, Line{&stored});
  }
  ForgetText();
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

void StoredValues::ForgetText() noexcept {
  textMade_ = false;
  staleLines_.clear();
}

const std::string& StoredValues::Text() {
  if (!textMade_ || !PatchText()) MakeText();
  return text_;
}

bool StoredValues::PatchText() {
  while (!staleLines_.empty()) {
    auto& [key, line] = *staleLines_.back();
    scratch_.clear();
    AppendSettingLine(key, *line.values, &scratch_);
    if (scratch_.size() != line.length) return false;
    std::copy(scratch_.begin(), scratch_.end(), text_.begin() + static_cast<std::ptrdiff_t>(line.offset));
    line.stale = false;
    staleLines_.pop_back();
  }
  return true;
}

void StoredValues::MakeText() {
  ForgetText();
  text_.clear();
  text_.append(SettingsFirstLine());
  for (auto& [key, line] : lines_) {
    line.offset = text_.size();
    AppendSettingLine(key, *line.values, &text_);
    line.length = text_.size() - line.offset;
    line.stale = false;
  }
  textMade_ = true;
}

}  // namespace zrkframe
