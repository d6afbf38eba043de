#include "SessionNames.h"

#include "ConsoleCommand.h"
#include "HostSession.h"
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

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const ConsoleCommand& command : AllCommands()) names.emplace_back(command.name);
  return names;
}

std::vector<std::string> HeaderIds(const ZRKFrame& frame) {
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const ZRKCommandHeader* header : frame.Headers()) {
    std::string id = header->GetID().str();
    if (seen.insert(id).second) ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<std::string> ObjectNames(const ZRKSampleAnnotatedPart& part) {
  std::vector<std::string> names;
  for (const auto& [name, kind] : part.Objects()) names.push_back(name);
  return names;
}

std::vector<std::string> RepositoryNames(const KnownRepositories& repositories) {
  std::vector<std::string> names;
  for (const RepositoryName& repository : repositories.All()) {
    if (std::find(names.begin(), names.end(), repository.name) == names.end()) names.push_back(repository.name);
  }
  return names;
}

std::vector<std::string> KeyNames(const std::string& repository) {
  std::set<std::string> keys;
  for (const RepositoryKind kind : {RepositoryKind::Settings, RepositoryKind::Preferences}) {
    for (const auto& [key, values] : ReadRepository({kind, repository}).values) keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

std::vector<std::string> FileNames(const std::string& typed) {
  const std::size_t slash = typed.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(typed.substr(folder.size()), 0) != 0) continue;
    std::error_code ignored;
    names.insert(folder + name + (entry.is_directory(ignored) ? "/" : ""));
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ModuleNames() {
  std::vector<std::string> names = ZRKModuleLoader::LoadedModules();
  std::set<std::filesystem::path> folders;
  for (const std::string& name : names)
    folders.insert(std::filesystem::path(ZRKModuleLoader::PathOf(name.c_str())).parent_path());
  std::set<std::string> found;
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string file = entry.path().filename().string();
      if (file.size() <= 6 || file.rfind("lib", 0) != 0 || file.substr(file.size() - 3) != ".so") continue;
      const std::string name = file.substr(3, file.size() - 6);
      if (ZRKModuleLoader::IsValidName(name.c_str())) found.insert(name);
    }
  }
  for (const std::string& name : found) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

NameSource SessionNameSource(HostSession& session) {
  return [&session](NameKind kind, const std::string& scope) -> std::vector<std::string> {
    switch (kind) {
      case NameKind::Command: return CommandNames();
      case NameKind::Header: return HeaderIds(session.Frame());
      case NameKind::Object: return ObjectNames(session.Part());
      case NameKind::Repository: return RepositoryNames(session.Repositories());
      case NameKind::Key: return KeyNames(scope);
      case NameKind::File: return FileNames(scope);
      case NameKind::Module: return ModuleNames();
      default: return {};
    }
  };
}

}  // namespace zrkframe::host
