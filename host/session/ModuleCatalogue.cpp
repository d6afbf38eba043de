#include "ModuleCatalogue.h"

#include "ZRKModuleLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace zrkframe::host {

namespace {

constexpr std::string_view kPrefix = "lib";
constexpr std::string_view kSuffix = ".json";

// NAME of lib<NAME>.json when NAME may name a module; else empty.
std::string ModuleNameOfFile(const std::string& file) {
  if (file.size() <= kPrefix.size() + kSuffix.size() || file.compare(0, kPrefix.size(), kPrefix) != 0 ||
      file.compare(file.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return {};
  std::string name = file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  return ZRKModuleLoader::IsValidName(name.c_str()) ? name : std::string();
}

// The metadata files of one folder, by name; none when the folder is absent or unreadable.
std::vector<std::string> MetadataFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    if (!ModuleNameOfFile(entry->path().filename().string()).empty())
      files.push_back(entry->path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<ListedModule> ModulesOnPath() {
  std::vector<ListedModule> modules;
  std::set<std::string> seen;
  for (const std::string& folder : ZRKModuleLoader::ModuleFolders()) {
    for (const std::string& file : MetadataFilesIn(folder)) {
      const std::string name = ModuleNameOfFile(file);
      ListedModule listed;
      listed.libraryPath = folder + "/lib" + name + ".so";
      listed.metadata = ReadModuleMetadata(folder + "/" + file, listed.problem);
      if (listed.metadata && listed.metadata->id != name) {
        listed.problem = folder + "/" + file + ": describes module \"" + listed.metadata->id + "\"";
        listed.metadata.reset();
      }
      std::error_code error;
      if (listed.metadata && !std::filesystem::is_regular_file(listed.libraryPath, error)) {
        listed.problem = "no library " + listed.libraryPath + " beside its metadata";
        listed.metadata.reset();
      }
      listed.shadowed = !seen.insert(name).second;
      modules.push_back(std::move(listed));
    }
  }
  return modules;
}

std::string ModuleDeclaringWorkbench(const std::string& workbench) {
  for (const ListedModule& listed : ModulesOnPath()) {
    if (!listed.metadata || listed.shadowed) continue;
    const std::vector<std::string>& declared = listed.metadata->workbenches;
    if (std::find(declared.begin(), declared.end(), workbench) != declared.end()) return listed.metadata->id;
  }
  return {};
}

}  // namespace zrkframe::host
