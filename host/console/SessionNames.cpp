#include "SessionNames.h"

#include "ConsoleCommand.h"
#include "HostSession.h"
#include "HostNames.h"

namespace zrkframe::host {

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const ConsoleCommand& command : AllCommands()) names.emplace_back(command.name);
  return names;
}

NameSource SessionNameSource(HostSession& session) {
  return [&session](NameKind kind) -> std::vector<std::string> {
    switch (kind) {
      case NameKind::Command: return CommandNames();
      case NameKind::Header: return HeaderIds(session.Frame());
      case NameKind::Object: return ObjectNames(session.Part());
      case NameKind::Repository: return RepositoryNames(session.Repositories());
      case NameKind::Module: return ModuleNames();
      default: return {};
    }
  };
}

}  // namespace zrkframe::host
