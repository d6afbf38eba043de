// Which repository names may become file names: ASCII letters, digits, '_', '-' and '.', 1 to 128
// of them, not starting with '.'. Such a name stays inside its folder, never makes a hidden file,
// and names the same file on every file system.
#pragma once

#include <cstddef>
#include <string_view>

namespace zrkframe {

inline constexpr std::size_t kMaxRepositoryNameLength = 128;

bool IsValidRepositoryName(std::string_view name);

}  // namespace zrkframe
