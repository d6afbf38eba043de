#include "settings/follow/WatchFailure.h"

#include <cerrno>
#include <cstring>

namespace zrkframe {

// The kernel gives ENOSPC and EMFILE for its own limits, which the user can raise; the words
// "No space left on device" would send them looking at their disk instead.
std::string DescribeWatchFailure(const std::string& folder, const std::string& path, int error) {
  if (error == ENOSPC) {
    return "the limit on watches is reached (fs.inotify.max_user_watches): live follow is off for " + folder;
  }
  return "cannot follow the folder " + folder + " (" + path + ": " + std::strerror(error) +
         "): what other processes save there shows only after this process saves";
}

std::string DescribeWatcherFailure(int error) {
  if (error == EMFILE) {
    return "the limit on watchers (fs.inotify.max_user_instances) or on open files is reached: live follow is off "
           "for the settings folders";
  }
  return std::string("cannot follow the settings folders: ") + std::strerror(error) +
         "; what other processes save shows only after this process saves";
}

}  // namespace zrkframe
