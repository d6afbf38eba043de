// The modules a host can load, found on the module path and described by their metadata, with
// none of them loaded.
#pragma once

#include "ModuleMetadata.h"

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

struct ListedModule {
  std::string libraryPath;
  std::optional<ModuleMetadata> metadata;  // nullopt: see problem
  std::string problem;                     // why the metadata cannot be read
  bool shadowed = false;                   // a folder searched earlier has a module of that name
};

// Every lib<NAME>.json in the folders of the module path, in their order and, in each, by name.
// Libraries without metadata (the SDK's own libraries among them) are not modules that say what
// they are, and are not listed.
std::vector<ListedModule> ModulesOnPath();

// The id of the first module on the path whose metadata declares workbench; empty when none does.
std::string ModuleDeclaringWorkbench(const std::string& workbench);

}  // namespace zrkframe::host
