// The names a user types on the console, as the session knows them now: for completion and for
// the hint after an unknown name.
#pragma once

#include "Completion.h"

#include <string>
#include <vector>

class ZRKFrame;
class ZRKSampleAnnotatedPart;

namespace zrkframe::host {

class HostSession;
class KnownRepositories;

std::vector<std::string> CommandNames();
// Each listed ID once, in the order the headers were constructed.
std::vector<std::string> HeaderIds(const ZRKFrame& frame);
std::vector<std::string> ObjectNames(const ZRKSampleAnnotatedPart& part);
std::vector<std::string> RepositoryNames(const KnownRepositories& repositories);
// The keys stored under repository, in its settings and its preferences.
std::vector<std::string> KeyNames(const std::string& repository);
// The files and folders (these with '/' after them) whose path starts with typed.
std::vector<std::string> FileNames(const std::string& typed);
// The loaded modules, then the other modules (lib<Name>.so with a valid name) in the folders
// they were loaded from.
std::vector<std::string> ModuleNames();

// Every kind of name, read from session each time it is asked.
NameSource SessionNameSource(HostSession& session);

}  // namespace zrkframe::host
