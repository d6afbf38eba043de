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
// The repositories worth offering a user: the host's own, and every other known one that holds a
// key. Any name opens a repository, so a typo once typed is known, but empty.
std::vector<std::string> OfferedRepositoryNames(HostSession& session);
// The keys stored under repository, in its settings and its preferences.
std::vector<std::string> KeyNames(const std::string& repository);
// The files and folders (these with '/' after them) whose path starts with typed.
std::vector<std::string> FileNames(const std::string& typed);

// Every kind of name, read from session each time it is asked.
NameSource SessionNameSource(HostSession& session);

}  // namespace zrkframe::host
