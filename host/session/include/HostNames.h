// The names of what the session holds now (headers, objects, repositories, modules): for the hint
// after an unknown name, and for a console's completion.
#pragma once

#include <string>
#include <vector>

class ZRKFrame;
class ZRKSampleAnnotatedPart;

namespace zrkframe::host {

class KnownRepositories;

// Each listed ID once, in the order the headers were constructed.
std::vector<std::string> HeaderIds(const ZRKFrame& frame);
std::vector<std::string> ObjectNames(const ZRKSampleAnnotatedPart& part);
std::vector<std::string> RepositoryNames(const KnownRepositories& repositories);
// Every key stored in the known repositories, each once, in order.
std::vector<std::string> SettingKeys(const KnownRepositories& repositories);
// The loaded modules, then the other modules (lib<Name>.so with a valid name) in the folders
// they were loaded from.
std::vector<std::string> ModuleNames();

}  // namespace zrkframe::host
