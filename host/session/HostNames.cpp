/*
 * Gathers the names that exist at the moment of the call from the frame, the part, the
 * repositories and the module loader. Nothing is cached, so each call walks its source again, and
 * the module list also reads folders on disk.
 */
#include "HostNames.h"

#include "KnownRepositories.h"
#include "RepositoryContent.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKModuleLoader.h"
#include "ZRKSampleAnnotatedPart.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_set>

namespace zrkframe::host {

std::vector<std::string> HeaderIds(const ZRKFrame& frame) {
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const ZRKCommandHeader* header : frame.Headers()) {
    std::string id = header->GetID().str();
    // The insertion copies the ID, so it can still be moved into the list. Of headers sharing an
    // ID the first sets its place.
    if (seen.insert(id).second) ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<std::string> ObjectNames(const ZRKSampleAnnotatedPart& part) {
  std::vector<std::string> names;
  for (const auto& [name, kind] : part.Objects()) names.push_back(name);
  return names;
}

// A name can be known both as settings and as preferences; it is listed once, at its first place.
std::vector<std::string> RepositoryNames(const KnownRepositories& repositories) {
  std::vector<std::string> names;
  for (const RepositoryName& repository : repositories.All()) {
    if (std::find(names.begin(), names.end(), repository.name) == names.end())
      names.push_back(repository.name);
  }
  return names;
}

std::vector<std::string> SettingKeys(const KnownRepositories& repositories) {
  // The set merges keys that several repositories share and leaves the result sorted.
  std::set<std::string> keys;
  for (const RepositoryName& name : repositories.All()) {
    for (auto& [key, values] : ReadRepository(name).values) keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

std::vector<std::string> ModuleNames() {
  std::vector<std::string> names = ZRKModuleLoader::LoadedModules();
  std::set<std::filesystem::path> folders;
  for (const std::string& name : names)
    folders.insert(std::filesystem::path(ZRKModuleLoader::PathOf(name.c_str())).parent_path());
  std::set<std::string> found;
  for (const std::filesystem::path& folder : folders) {
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string file = entry.path().filename().string();
      // The 6 is the length of "lib" and ".so" together: libA.so has 7 characters and gives A,
      // while lib.so is passed over for its empty name.
      if (file.size() <= 6 || file.rfind("lib", 0) != 0 || file.substr(file.size() - 3) != ".so") continue;
      const std::string name = file.substr(3, file.size() - 6);
      if (ZRKModuleLoader::IsValidName(name.c_str())) found.insert(name);
    }
  }
  // Loaded modules keep the loader's order at the front; the others follow, sorted by name.
  for (const std::string& name : found) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace zrkframe::host
