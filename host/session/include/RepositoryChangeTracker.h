// What changed in the repositories since the tracker settled, learnt from the frame's repository
// change event: which keys moved (their values when it settled and now), which files were saved,
// which saves failed and why. The effect of an action costs what the action changed, never a
// look at every key or file.
#pragma once

#include "Effect.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class ZRKFrame;

namespace zrkframe::host {

class KnownRepositories;

class RepositoryChangeTracker {
 public:
  // Follows frame's repository change event until destroyed; frame outlives it.
  explicit RepositoryChangeTracker(ZRKFrame& frame);
  RepositoryChangeTracker(const RepositoryChangeTracker&) = delete;
  RepositoryChangeTracker& operator=(const RepositoryChangeTracker&) = delete;
  ~RepositoryChangeTracker();

  // Forgets what came so far: later changes are told from here.
  void Settle();
  // What changed since it settled, each repository once, in the order known names them and then
  // in the order the others changed; keys back where they were are not told. Then settles.
  // saves false: the files saved are not told (what another process saved is told apart).
  std::vector<RepositoryEffect> TakeChanges(const KnownRepositories& known, bool saves);

 private:
  class Listener;
  struct Pending {
    RepositoryEffect effect;
    // Each key's values when the tracker settled, and now.
    std::map<std::string, std::pair<std::optional<std::vector<int>>, std::optional<std::vector<int>>>> keys;
  };

  Listener* listener_;
  std::vector<Pending> pending_;  // in the order they first changed
};

}  // namespace zrkframe::host
