// What a settings or preference repository holds now, read through the frame.
#pragma once

#include "KnownRepositories.h"

#include <map>
#include <string>
#include <vector>

namespace zrkframe::host {

struct RepositoryContent {
  bool opened = false;  // false when the frame has no such repository (an invalid name)
  std::string filePath;
  std::map<std::string, std::vector<int>> values;
};

RepositoryContent ReadRepository(const RepositoryName& name);

// "1" or "1 2 3": how the console writes a stored value.
std::string ValuesText(const std::vector<int>& values);

}  // namespace zrkframe::host
