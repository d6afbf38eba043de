// The console's words for what an action did: the lines zrkframe prints for each action, the
// heading first ("click ID (CLASS)", "constructed CLASS ID: STATE" ...), then one indented line
// per change ("  setting written: R K = 1 (was unset)", "  saved: R -> FILE", "  save failed:
// REASON", "  header ID: BEFORE -> NOW" ...). Scripts and recorded macros compare these bytes.
#pragma once

#include "Effect.h"

#include <ostream>

namespace zrkframe::host {

class HostSession;

// What is shown of an action as it starts (a click's heading), before what the commands it
// starts print themselves; nothing for most actions.
void PrintStart(const Effect& starting, std::ostream& out);
// The rest, once the action is done. session shows the paths of the settings folder as it is
// told to (HostSession::ShownPath).
void PrintEffect(const Effect& effect, const HostSession& session, std::ostream& out);

// "review mode on, navaddin mode off, refinement mode off"
void PrintModes(const Modes& modes, std::ostream& out);

// The error a command reports when a save failed during it: "not saved: R; kept in memory, saved
// again at quit"; empty when every save succeeded.
std::string UnsavedMessage(const Effect& effect);

}  // namespace zrkframe::host
