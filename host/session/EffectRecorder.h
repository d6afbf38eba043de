// Records what an action does to the world the module acts on: made before the action, it fills
// an effect after it with the modules loaded, values written and files saved or failed to save
// (from the repositories' change events), calls made on the clipping-plane services, the viewer's
// clipping plane, the navigation add-in's headers, every header listed, gone or changed, and the
// frame's new log lines. What it costs is what changed: it copies no repository and stats no file.
#pragma once

#include "Effect.h"

#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

class EffectRecorder {
 public:
  // What a saved file means: this process saved it, or another one did, which the effect tells
  // apart (savedElsewhere).
  enum class Saves { ByThisProcess, ByAnother };

  explicit EffectRecorder(HostSession& session, Saves saves = Saves::ByThisProcess);

  // Adds what changed since the recorder was made to effect.
  void Finish(Effect& effect) const;

 private:
  // The counters of what has no event of its own.
  struct Counts {
    std::vector<std::string> modules;
    long long clippingPlaneCalls = 0;
    int viewerRemovals = 0;
    int navAddinAvailable = 0;
    int navAddinUnavailable = 0;
    unsigned long long logLines = 0;
  };

  static Counts Take();

  HostSession& session_;
  Saves saves_;
  Counts before_;
};

}  // namespace zrkframe::host
