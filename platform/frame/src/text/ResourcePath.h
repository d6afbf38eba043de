// Where the frame finds its resources, and in which language it shows texts.
#pragma once

#include <string>
#include <vector>

namespace zrkframe {

// The folders of ZRK_RESOURCE_PATH (colon-separated, empty parts skipped), then
// ../share/zrktolvane/resources beside the running executable.
std::vector<std::string> ResourceFolders();

// The two-letter language of the first of LC_ALL, LC_MESSAGES and LANG that is set; empty when
// that one names no language ("C", "POSIX", anything not starting with two letters).
std::string MessageLanguage();

}  // namespace zrkframe
