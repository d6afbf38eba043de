// Where a settings file differs from the text a store keeps of it: the whole lines between the
// longest start and the longest end that the two share. Another process's save of a large file
// usually changes a line or two, so that reading those is all a store has to do to follow it.
#pragma once

#include <optional>
#include <string_view>

namespace zrkframe {

struct ChangedLines {
  // Of the kept text and of the file: each empty or whole lines with their newlines, standing
  // at the same place between the same lines of both.
  std::string_view before;
  std::string_view after;
};

// nullopt when either text does not begin with the version line: what such a file holds only a
// read of all of it can tell.
std::optional<ChangedLines> FindChangedLines(std::string_view before, std::string_view after);

}  // namespace zrkframe
