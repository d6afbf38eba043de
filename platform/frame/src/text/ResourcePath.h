// Where the frame finds its resources, and in which language it shows texts.
#pragma once

#include <string>
#include <vector>

namespace zrkframe {

// The folders of ZRK_RESOURCE_PATH (colon-separated, empty parts skipped), then
// ../share/zrktolvane/resources beside the running executable, then the resource folders of the
// loaded modules, in the order of loading. The folders stay as answered until the next call.
const std::vector<std::string>& ResourceFolders();

// The resource folder of module while it is loaded; an empty folder removes it.
void SetModuleResourceFolder(const std::string& module, const std::string& folder);

// The two-letter language of the first of LC_ALL, LC_MESSAGES and LANG that is set; empty when
// that one names no language ("C", "POSIX", anything not starting with two letters).
std::string MessageLanguage();

}  // namespace zrkframe
