/*
 * Gathers the names that can stand at a place in a console command. SessionNameSource wraps the
 * lookups in one function that picks by kind, and each call looks again, so names follow the
 * session and the folders as they change.
 */
#include "SessionNames.h"

#include "ConsoleCommand.h"
#include "HostSession.h"
#include "RepositoryContent.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace zrkframe::host {

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const ConsoleCommand& command : AllCommands()) names.emplace_back(command.name);
  return names;
}

// Known repositories come first and are offered even when empty; others must hold at least one
// value and are not listed twice.
std::vector<std::string> OfferedRepositoryNames(HostSession& session) {
  std::vector<std::string> names = RepositoryNames(KnownRepositories());
  for (const RepositoryName& name : session.Repositories().All()) {
    if (std::find(names.begin(), names.end(), name.name) == names.end() &&
        !ReadRepository(name).values.empty())
      names.push_back(name.name);
  }
  return names;
}

std::vector<std::string> KeyNames(const std::string& repository) {
  std::set<std::string> keys;
  // A key stored under both kinds appears once, as the set merges and sorts them.
  for (const RepositoryKind kind : {RepositoryKind::Settings, RepositoryKind::Preferences}) {
    for (const auto& [key, values] : ReadRepository({kind, repository}).values) keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

std::vector<std::string> FileNames(const std::string& typed) {
  // For "macros/hi" the folder is "macros/" and names must begin with "hi". The folder stays in
  // front of each answer, so an answer can replace all that was typed.
  const std::size_t slash = typed.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
  std::set<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives no names instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(typed.substr(folder.size()), 0) != 0) continue;
    std::error_code ignored;
    names.insert(folder + name + (entry.is_directory(ignored) ? "/" : ""));
  }
  return {names.begin(), names.end()};
}

NameSource SessionNameSource(HostSession& session) {
  // Holds the session by reference, so the session must outlive the function. The scope is a
  // repository's name for Key and the typed text for File.
  return [&session](NameKind kind, const std::string& scope) -> std::vector<std::string> {
    switch (kind) {
      case NameKind::Command: return CommandNames();
      case NameKind::Header: return HeaderIds(session.Frame());
      case NameKind::Object: return ObjectNames(session.Part());
      case NameKind::Repository: return OfferedRepositoryNames(session);
      case NameKind::SettingKey: return SettingKeys(session.Repositories());
      case NameKind::Key: return KeyNames(scope);
      case NameKind::File: return FileNames(scope);
      case NameKind::Module: return ModuleNames();
      default: return {};
    }
  };
}

}  // namespace zrkframe::host
