// What the frame's in-process log holds, as tests read it.
#pragma once

#include "ZRKSysLog.h"

#include <string>
#include <vector>

namespace zrktest {

// The messages logged as kind, oldest first.
std::vector<std::string> LogMessages(ZRKLogKind kind);
// How many messages were logged as kind.
int LogCount(ZRKLogKind kind);
// The last message logged, of either kind; empty when there is none.
std::string LastLogMessage();

}  // namespace zrktest
