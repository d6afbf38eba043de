// What a user action did to the world the module acts on: taken before the action, reported
// after it. It notices modules loaded, values written and files saved in the known repositories,
// calls made on the clipping-plane services, the viewer's clipping plane, the navigation
// add-in's headers, and every header whose state changed.
#pragma once

#include "HeaderDescription.h"
#include "KnownRepositories.h"

#include <time.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe::host {

class HostSession;

class EffectProbe {
 public:
  // What a changed file means: this process saved it, or another one did, which its report's
  // heading says already.
  enum class Saves { Reported, SavedElsewhere };

  explicit EffectProbe(HostSession& session, Saves saves = Saves::Reported);

  // One line per change, indented by two blanks; nothing when nothing changed. A save that failed
  // meanwhile is one of them ("save failed: REASON"), and then, the report written, a ConsoleError
  // makes the command count as failed.
  void Report(std::ostream& out) const;

  // Which file stands at a path: another one after a save.
  struct FileIdentity {
    unsigned long long device, inode;
    long long size, modifiedSeconds, modifiedNanoseconds, changedSeconds, changedNanoseconds;
    bool operator==(const FileIdentity&) const = default;
  };

  // What the probe keeps of one repository.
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
  };

  Snapshot Take() const;
  // Answers whether a save of the repository failed in between.
  bool ReportRepository(const RepositorySnapshot& before, const RepositorySnapshot& after,
                        std::ostream& out) const;

  bool WrittenSinceStart(const std::optional<FileIdentity>& file) const;

  HostSession& session_;
  Saves saves_;
  Snapshot before_;
  timespec started_{};
};

}  // namespace zrkframe::host
