// What a folder that cannot be followed is reported as, by the reason the system gave.
#pragma once

#include <string>

namespace zrkframe {

// folder is the one to follow, path the one whose watch failed (folder or an ancestor of it).
std::string DescribeWatchFailure(const std::string& folder, const std::string& path, int error);
// For a watcher that cannot be made at all.
std::string DescribeWatcherFailure(int error);

}  // namespace zrkframe
