// Reset to the default: one key, one repository or everything.
//
// A reset stores, for a key that bound headers read, the default those headers declare, and
// removes a key no header declares a default for. The headers of a repository read their key
// again at every modification of it with nothing stored counting as unchecked, whatever their
// default; a removed key would show them unchecked until the next start, and checked (for a
// default of 1) after it. With the default stored, they show it at once, in every process that
// follows the file, and after a restart alike. Where the bound headers disagree on the default,
// no stored value does that for all of them: the key is removed, and the reset says so.
#pragma once

#include "SettingsChanges.h"

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

struct ResetScope {
  std::optional<std::string> repository;  // nullopt: every repository
  std::optional<std::string> key;         // nullopt: every key of the repository
};

// What the reset would change, repository by repository (those with nothing to change left
// out). Throws SessionError for a repository or a key that does not exist.
std::vector<RepositoryChanges> PlanReset(HostSession& session, const ResetScope& scope);

}  // namespace zrkframe::host
