// The console's JSON for what an action did: every field of the effect, for scripts that read
// zrkframe --json (docs/json-output.md describes the objects).
#pragma once

#include "Effect.h"

#include <nlohmann/json.hpp>

namespace zrkframe::host {

class HostSession;

// session shows the paths of the settings folder as it is told to (HostSession::ShownPath).
nlohmann::ordered_json EffectJson(const Effect& effect, const HostSession& session);

}  // namespace zrkframe::host
