// A whole profile to one file and back. An import never copies a file over a live one: it
// writes the profile's keys through each repository, which merges them key by key with what
// other processes save meanwhile, and leaves the keys the profile does not hold as they are.
#pragma once

#include "SettingsChanges.h"

#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

struct ExportOutcome {
  std::size_t repositories = 0;
  std::size_t keys = 0;
  // "exported N keys of M repositories to FILE"
  std::string summary;
};

// Every repository of the catalog, or those named (each of either kind), with what it stores.
// Throws SessionError for a name no repository has, or when the file cannot be written.
ExportOutcome ExportProfile(HostSession& session, const std::string& path,
                            const std::vector<std::string>& names);

// What importing the profile at path would change, repository by repository (only those with
// changes). Throws SessionError, naming the line, for a profile that cannot be read, is damaged
// or is of a newer version: nothing is changed then.
std::vector<RepositoryChanges> PlanImport(HostSession& session, const std::string& path);

}  // namespace zrkframe::host
