#include "settings/store/StoredValues.h"

#include <algorithm>
#include <utility>

namespace zrkframe {

namespace {

// Past this many changed keys a save formats them all again rather than look each one up.
constexpr std::size_t kMostStaleKeys = 64;

// Where the line of key stands in text, a settings text as FormatSettings makes it (one line per
// key, in key order): its offset and length; found false when key has no line.
struct FoundLine {
  bool found = false;
  std::size_t offset = 0;
  std::size_t length = 0;
};

FoundLine FindLine(std::string_view text, std::string_view key) {
  std::size_t low = SettingsFirstLine().size();
  std::size_t high = text.size();
  std::string probed;
  // Every line from low up to high is a candidate; each probe halves the bytes between them.
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    // The line holding middle starts after the newline before it; low starts a line.
    const std::size_t newline = middle == low ? std::string_view::npos : text.rfind('\n', middle - 1);
    const std::size_t start = newline == std::string_view::npos || newline < low ? low : newline + 1;
    const std::size_t lineEnd = text.find('\n', start);
    if (lineEnd == std::string_view::npos) return {};
    const std::size_t end = lineEnd + 1;
    probed.clear();
    if (!ReadLineKey(text.substr(start, end - start), &probed)) return {};
    if (probed == key) return {true, start, end - start};
    if (probed < key) {
      low = end;
    } else {
      high = start;
    }
  }
  return {};
}

}  // namespace

const std::vector<int>* StoredValues::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void StoredValues::Follow(std::string_view key, const std::vector<int>* values) {
  if (resolved_.empty()) return;
  if (const auto entry = resolved_.find(key); entry != resolved_.end()) entry->second.values = values;
}

void StoredValues::Set(std::string_view key, std::vector<int> values) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    if (textMade_) {
      if (staleKeys_.size() == kMostStaleKeys) {
        ForgetText();
      } else {
        staleKeys_.emplace_back(key);
      }
    }
    found->second = std::move(values);
    return;
  }
  const auto added = values_.emplace(std::string(key), std::move(values)).first;
  Follow(key, &added->second);
  ForgetText();
}

void StoredValues::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  ForgetText();
  Follow(key, nullptr);
  values_.erase(found);
}

// What can fail comes first, so that a failed allocation leaves everything as it was; a map's
// nodes stay where they are when the map is moved.
void StoredValues::Replace(SettingValues values) {
  std::vector<std::pair<ZRKResolvedSettingKey*, const std::vector<int>*>> entries;
  entries.reserve(resolved_.size());
  for (auto& [key, entry] : resolved_) {
    const auto found = values.find(key);
    entries.emplace_back(&entry, found == values.end() ? nullptr : &found->second);
  }
  ForgetText();
  values_ = std::move(values);
  for (const auto& [entry, stored] : entries) entry->values = stored;
}

const ZRKResolvedSettingKey* StoredValues::Resolve(std::string_view key) {
  if (const auto found = resolved_.find(key); found != resolved_.end()) return &found->second;
  return &resolved_.emplace(std::string(key), ZRKResolvedSettingKey{Find(key)}).first->second;
}

void StoredValues::ForgetText() noexcept {
  textMade_ = false;
  staleKeys_.clear();
}

const std::string& StoredValues::Text() {
  if (!textMade_ || !PatchText()) MakeText();
  return text_;
}

bool StoredValues::PatchText() {
  while (!staleKeys_.empty()) {
    const std::string& key = staleKeys_.back();
    const FoundLine line = FindLine(text_, key);
    if (!line.found) return false;
    scratch_.clear();
    AppendSettingLine(key, values_.find(key)->second, &scratch_);
    if (scratch_.size() != line.length) return false;
    std::copy(scratch_.begin(), scratch_.end(), text_.begin() + static_cast<std::ptrdiff_t>(line.offset));
    staleKeys_.pop_back();
  }
  return true;
}

void StoredValues::MakeText() {
  ForgetText();
  text_ = FormatSettings(values_);
  textMade_ = true;
}

}  // namespace zrkframe
