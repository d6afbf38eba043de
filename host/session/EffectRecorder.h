// Records what an action does to the world the module acts on: made before the action, it fills
// an effect after it with the modules loaded, values written and files saved or failed to save in
// the known repositories, calls made on the clipping-plane services, the viewer's clipping plane,
// the navigation add-in's headers, every header listed or changed, and the frame's new log lines.
#pragma once

#include "Effect.h"
#include "KnownRepositories.h"

#include <time.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

class EffectRecorder {
 public:
  // What a changed file means: this process saved it, or another one did, which the effect tells
  // apart (savedElsewhere).
  enum class Saves { ByThisProcess, ByAnother };

  explicit EffectRecorder(HostSession& session, Saves saves = Saves::ByThisProcess);

  // Adds what changed since the recorder was made to effect.
  void Finish(Effect& effect) const;

  // Which file stands at a path: another one after a save.
  struct FileIdentity {
    unsigned long long device, inode;
    long long size, modifiedSeconds, modifiedNanoseconds, changedSeconds, changedNanoseconds;
    bool operator==(const FileIdentity&) const = default;
  };

  // What the recorder keeps of one repository.
  struct RepositorySnapshot {
    RepositoryName name;
    std::string filePath;
    std::map<std::string, std::vector<int>> values;
    std::optional<FileIdentity> file;
    int failedSaves = 0;
    std::string saveFailure;
  };

 private:
  struct Snapshot {
    std::vector<std::string> modules;
    std::vector<RepositorySnapshot> repositories;
    long long clippingPlaneCalls = 0;
    int viewerRemovals = 0;
    int navAddinAvailable = 0;
    int navAddinUnavailable = 0;
    unsigned long long logLines = 0;
  };

  Snapshot Take() const;
  std::optional<RepositoryEffect> Compare(const RepositorySnapshot& before, const RepositorySnapshot& after) const;
  bool WrittenSinceStart(const std::optional<FileIdentity>& file) const;

  HostSession& session_;
  Saves saves_;
  Snapshot before_;
  timespec started_{};
};

}  // namespace zrkframe::host
