// Running a module's static initialisers once in a child process before the host loads it: an
// exception that leaves an initialiser ends the process it runs in, so it must not be ours.
#pragma once

#include <string>

namespace zrkframe {

// Empty when loading path in a child process ended well; else what ended it ("its initialisers
// threw: WHAT", a signal, an exit status).
std::string ProbeInitialisers(const std::string& path);

}  // namespace zrkframe
