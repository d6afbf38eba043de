/*
 * Turns file changes in the settings and preferences folders into a list of repositories that are
 * due for another look. Start sets up the watcher, Descriptor exposes its descriptor, and TakeDue
 * translates the changes collected so far. Without a watcher, Descriptor answers -1 and TakeDue an
 * empty list.
 */
#include "settings/RepositoryFollowing.h"

#include <string_view>
#include <utility>

#include "ZRKSysLog.h"
#include "settings/follow/FolderWatcher.h"

namespace zrkframe {

namespace {

constexpr std::string_view kFileSuffix = ".zrkset";

}  // namespace

RepositoryFollowing::RepositoryFollowing(std::string settingsFolder, std::string preferencesFolder)
    : settingsFolder_(std::move(settingsFolder)), preferencesFolder_(std::move(preferencesFolder)) {}

RepositoryFollowing::~RepositoryFollowing() = default;

void RepositoryFollowing::Start() {
  // A second Start is harmless, and after a failed one watcher_ is still null, so Start can be
  // tried again.
  if (watcher_ || settingsFolder_.empty()) return;
  std::string error;
  watcher_ =
      MakeFolderWatcher([](const std::string& message) { ZRKSysLogError((message + "\n").c_str()); }, &error);
  if (!watcher_) {
    ZRKSysLogError((error + "\n").c_str());
    return;
  }
  watcher_->Follow(settingsFolder_);
  // Only this number is kept: TakeDue counts a change from any other folder as settings.
  preferencesNumber_ = watcher_->Follow(preferencesFolder_);
}

void RepositoryFollowing::Stop() { watcher_.reset(); }

int RepositoryFollowing::Descriptor() const { return watcher_ ? watcher_->Descriptor() : -1; }

std::vector<DueRepositories> RepositoryFollowing::TakeDue() {
  std::vector<DueRepositories> due;
  if (!watcher_) return due;
  for (const FolderChange& change : watcher_->TakeChanges()) {
    const bool preferences = change.folder == preferencesNumber_;
    if (change.everyFile) {
      // An empty name stands for every repository of that folder.
      due.push_back({preferences, {}});
      continue;
    }
    // Only the names of repository files count; no other file of the folder is read.
    const std::string_view file = change.file;
    // The strict comparison leaves out a file named just ".zrkset", whose empty name would mean
    // the whole folder. "a.zrkset" has 8 characters, 7 of them suffix, and gives "a".
    if (file.size() > kFileSuffix.size() && file.ends_with(kFileSuffix)) {
      due.push_back({preferences, std::string(file.substr(0, file.size() - kFileSuffix.size()))});
    }
  }
  return due;
}

}  // namespace zrkframe
