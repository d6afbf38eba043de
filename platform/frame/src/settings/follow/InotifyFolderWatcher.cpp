// Folders followed with inotify: one watch per folder, not per file. A folder that is missing is
// waited for by a watch on its nearest existing ancestor, which sees it being made.
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "settings/follow/FolderWatcher.h"
#include "settings/follow/WatchFailure.h"

namespace zrkframe {

namespace {

// Every watch has the same mask, so that two folders sharing one (a missing folder and its parent
// waiting on the same ancestor) never change each other's. A file counts once it is whole: closed
// after writing, or renamed into place; a file being created is not read while it is written.
constexpr std::uint32_t kWatchMask =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

constexpr int kArmTries = 8;

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class InotifyFolderWatcher final : public FolderWatcher {
 public:
  InotifyFolderWatcher(int fd, std::function<void(const std::string&)> report)
      : fd_(fd), report_(std::move(report)) {}
  InotifyFolderWatcher(const InotifyFolderWatcher&) = delete;
  InotifyFolderWatcher& operator=(const InotifyFolderWatcher&) = delete;
  ~InotifyFolderWatcher() override { ::close(fd_); }

  std::size_t Follow(const std::string& folder) override {
    folders_.push_back({folder, -1, false});
    Arm(folders_.size() - 1, nullptr);
    return folders_.size() - 1;
  }

  int Descriptor() const override { return fd_; }

  std::vector<FolderChange> TakeChanges() override {
    std::vector<FolderChange> changes;
    std::vector<std::size_t> toArm;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t count = ::read(fd_, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      for (ssize_t offset = 0; offset < count;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
        Handle(*event, changes, toArm);
        offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    std::sort(toArm.begin(), toArm.end());
    toArm.erase(std::unique(toArm.begin(), toArm.end()), toArm.end());
    for (const std::size_t index : toArm) Arm(index, &changes);
    return changes;
  }

 private:
  struct Folder {
    std::string path;
    int watch = -1;  // on the folder itself when present, else on its nearest existing ancestor
    bool present = false;
    bool lost = false;  // present once, then removed or moved away
  };

  void Handle(const inotify_event& event, std::vector<FolderChange>& changes,
              std::vector<std::size_t>& toArm) {
    if (event.mask & IN_Q_OVERFLOW) {
      // Events were lost: any file may have changed, and any folder may have come or gone.
      for (std::size_t index = 0; index < folders_.size(); ++index) toArm.push_back(index);
      return;
    }
    for (std::size_t index = 0; index < folders_.size(); ++index) {
      Folder& folder = folders_[index];
      if (folder.watch != event.wd) continue;
      if (event.mask & IN_IGNORED) {
        // The kernel dropped the watch: its folder is gone.
        folder.lost = folder.lost || folder.present;
        folder.watch = -1;
        toArm.push_back(index);
      } else if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
        folder.lost = folder.lost || folder.present;
        toArm.push_back(index);
      } else if (!folder.present) {
        if (event.mask & IN_ISDIR) toArm.push_back(index);
      } else if ((event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) && !(event.mask & IN_ISDIR) && event.len > 0) {
        changes.push_back({index, std::string(event.name), false});
      }
    }
  }

  // Watches the folder itself or else its nearest existing ancestor. changes, when given, hears
  // that every file of a folder found again may have changed.
  void Arm(std::size_t index, std::vector<FolderChange>* changes) {
    Folder& folder = folders_[index];
    std::vector<int> dropped;
    if (folder.watch >= 0) dropped.push_back(folder.watch);
    folder.watch = -1;
    folder.present = false;
    // A folder made while the watch on its ancestor was being added shows on the next try; once
    // that watch is in place, it hears of whatever is made after.
    for (int tries = 0; tries < kArmTries; ++tries) {
      std::string watched;
      const int watch = WatchNearest(folder.path, &watched);
      if (watch < 0) break;
      const bool stable = watch == folder.watch;
      if (folder.watch >= 0 && !stable) dropped.push_back(folder.watch);
      folder.watch = watch;
      folder.present = watched == folder.path;
      if (folder.present || stable) break;
    }
    for (const int watch : dropped) {
      if (watch != folder.watch) Release(watch);
    }
    if (folder.present && folder.lost) {
      folder.lost = false;
      report_("the folder " + folder.path + " was removed and made again: following it again");
    }
    if (changes != nullptr && folder.present) changes->push_back({index, {}, true});
  }

  // Answers the watch on path or on its nearest existing ancestor, whose path goes to *watched;
  // -1, reported, when there is none.
  int WatchNearest(const std::string& folder, std::string* watched) {
    for (std::string path = folder;;) {
      const int watch = ::inotify_add_watch(fd_, path.c_str(), kWatchMask);
      if (watch >= 0) {
        *watched = path;
        return watch;
      }
      const int failure = errno;
      const std::string parent = ParentOf(path);
      if ((failure != ENOENT && failure != ENOTDIR) || parent == path) {
        report_(DescribeWatchFailure(folder, path, failure));
        return -1;
      }
      path = parent;
    }
  }

  void Release(int watch) {
    const bool used = std::any_of(folders_.begin(), folders_.end(),
                                  [watch](const Folder& folder) { return folder.watch == watch; });
    if (!used) ::inotify_rm_watch(fd_, watch);
  }

  int fd_;
  std::function<void(const std::string&)> report_;
  std::vector<Folder> folders_;
};

}  // namespace

std::unique_ptr<FolderWatcher> MakeFolderWatcher(std::function<void(const std::string&)> report,
                                                 std::string* error) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    *error = DescribeWatcherFailure(errno);
    return nullptr;
  }
  return std::make_unique<InotifyFolderWatcher>(fd, std::move(report));
}

}  // namespace zrkframe
