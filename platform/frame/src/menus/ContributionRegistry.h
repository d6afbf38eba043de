// The contextual-menu contributions of the process, each with the module that made it.
#pragma once

#include <string>

namespace zrkframe {

// Withdraws what module contributed.
void WithdrawContributions(const std::string& module);

}  // namespace zrkframe
