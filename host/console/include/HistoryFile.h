// The console's command history, kept between sessions in the user's state folder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zrkframe::host {

inline constexpr std::size_t kHistoryLines = 1000;
// A history file larger than this is not ours to read.
inline constexpr std::size_t kHistoryFileLimit = 1 << 20;

// $XDG_STATE_HOME/zrktolvane/history, else $HOME/.local/state/zrktolvane/history; empty when
// neither names an absolute folder.
std::string HistoryPath();

// The file's lines, the last kHistoryLines of them, skipping any with a control character.
// Nothing, and *problem says why, when the file is missing (no problem then), not a regular file,
// reached through a symbolic link, larger than kHistoryFileLimit or unreadable.
std::vector<std::string> LoadHistory(const std::string& path, std::string* problem);

// Replaces the file with the last kHistoryLines lines, making its folder (mode 0700) when
// needed and never changing the mode of one that was there; the file is created exclusively
// beside and renamed into place, so that a reader never sees half of it, and a symbolic link in
// its place is replaced, not followed. A link at its folder is refused: nothing is written
// where it points. False, and *problem says why, when it cannot.
bool SaveHistory(const std::string& path, const std::vector<std::string>& lines, std::string* problem);

// Whether line belongs in the history: not blank, and without control characters.
bool IsHistoryLine(const std::string& line);

}  // namespace zrkframe::host
