#include "settings/store/ChangedLines.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "settings/store/SettingsText.h"

namespace zrkframe {

namespace {

// The common start and end of a file and the kept text are most of the file: blocks are
// compared first, the bytes only within the block where the two part.
constexpr std::size_t kBlock = 4096;

// How many bytes a and b share at their start, at most limit.
std::size_t SharedStart(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t shared = 0;
  while (limit - shared >= kBlock && std::memcmp(a.data() + shared, b.data() + shared, kBlock) == 0)
    shared += kBlock;
  while (shared < limit && a[shared] == b[shared]) ++shared;
  return shared;
}

// How many bytes a and b share at their end, at most limit.
std::size_t SharedEnd(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t shared = 0;
  while (limit - shared >= kBlock && std::memcmp(a.data() + a.size() - shared - kBlock,
                                                 b.data() + b.size() - shared - kBlock, kBlock) == 0) {
    shared += kBlock;
  }
  while (shared < limit && a[a.size() - 1 - shared] == b[b.size() - 1 - shared]) ++shared;
  return shared;
}

bool StartsLine(std::string_view text, std::size_t at) { return at == 0 || text[at - 1] == '\n'; }

}  // namespace

std::optional<ChangedLines> FindChangedLines(std::string_view before, std::string_view after) {
  const std::string_view firstLine = SettingsFirstLine();
  if (!before.starts_with(firstLine) || !after.starts_with(firstLine)) return std::nullopt;
  before.remove_prefix(firstLine.size());
  after.remove_prefix(firstLine.size());

  const std::size_t shorter = std::min(before.size(), after.size());
  const std::size_t sharedStart = SharedStart(before, after, shorter);
  // Back to the start of the line where the two part.
  const std::size_t lastNewline = before.substr(0, sharedStart).rfind('\n');
  const std::size_t start = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;

  std::size_t end = SharedEnd(before, after, shorter - start);
  // On to the start of a line in both.
  if (end > 0 && !(StartsLine(before, before.size() - end) && StartsLine(after, after.size() - end))) {
    const std::size_t newline = before.find('\n', before.size() - end);
    end = newline == std::string_view::npos ? 0 : before.size() - newline - 1;
  }
  return ChangedLines{before.substr(start, before.size() - end - start),
                      after.substr(start, after.size() - end - start)};
}

}  // namespace zrkframe
