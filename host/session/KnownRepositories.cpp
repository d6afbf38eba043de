#include "KnownRepositories.h"

#include <algorithm>

namespace zrkframe::host {

KnownRepositories::KnownRepositories() {
  // The browser check headers' store, the per-workbench browser settings, and the show/hide
  // preference of the set-visualisation state manager.
  Add(RepositoryKind::Settings, "ZRKTPSCheckHdr");
  Add(RepositoryKind::Settings, "ZRKDbrBrowsers");
  Add(RepositoryKind::Preferences, "ZRKGWMSetVisu");
}

void KnownRepositories::Add(RepositoryKind kind, const std::string& name) {
  const bool known = std::any_of(names_.begin(), names_.end(), [&](const RepositoryName& entry) {
    return entry.kind == kind && entry.name == name;
  });
  if (!known) names_.push_back({kind, name});
}

const char* KindName(RepositoryKind kind) {
  return kind == RepositoryKind::Settings ? "settings" : "preferences";
}

}  // namespace zrkframe::host
