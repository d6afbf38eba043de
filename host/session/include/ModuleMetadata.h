// What a module says of itself in lib<NAME>.json beside its library, read without loading it:
// its id, version, the SDK ABI it was built for, its title and description in each language, the
// workbenches it declares and the modules it needs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

struct ModuleMetadata {
  std::string id;
  std::string version;
  std::string sdkAbi;
  // By language; "" is the text without language.
  std::map<std::string, std::string> title;
  std::map<std::string, std::string> description;
  std::vector<std::string> workbenches;
  std::vector<std::string> dependencies;
};

// The metadata file of the module library at libraryPath: the same path ending in .json.
std::string MetadataPathOf(const std::string& libraryPath);

// The metadata in the file at path; nullopt with error filled when the file is absent, no regular
// file, larger than a metadata file ever is, not JSON, or lacks a field or has one of the wrong
// type.
std::optional<ModuleMetadata> ReadModuleMetadata(const std::string& path, std::string& error);

// text in the language of the messages (LC_ALL, LC_MESSAGES, LANG), else the text without
// language; empty when there is neither.
std::string InMessageLanguage(const std::map<std::string, std::string>& text);

// The admission the hosts give the module loader: a module whose metadata is there must be
// readable, carry the module's name as its id and this SDK's ABI. A module without metadata is
// admitted; it was not built with zrk_add_module.
bool AdmitModule(const char* name, const std::string& libraryPath, std::string& reason);

}  // namespace zrkframe::host
