// The names a user types on the console, as the session knows them now: for completion and for
// the hint after an unknown name.
#pragma once

#include "Completion.h"
#include "HostNames.h"

#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

std::vector<std::string> CommandNames();

// Every kind of name, read from session each time it is asked.
NameSource SessionNameSource(HostSession& session);

}  // namespace zrkframe::host
