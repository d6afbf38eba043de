#include "SettingsProfileTransfer.h"

#include "HostSession.h"
#include "ReadOnceNotes.h"
#include "SessionError.h"
#include "SettingsCatalog.h"

#include "ZRKSettingsProfile.h"

#include <algorithm>

namespace zrkframe::host {

namespace {

RepositoryKind KindOf(const ZRKProfileRepository& repository) {
  return repository.preferences ? RepositoryKind::Preferences : RepositoryKind::Settings;
}

ZRKSettingEntries StoredEntries(const RepositoryName& name) {
  return WithRepository(
      name, [](auto* repository) { return repository ? repository->Entries() : ZRKSettingEntries{}; });
}

}  // namespace

ExportOutcome ExportProfile(HostSession& session, const std::string& path,
                            const std::vector<std::string>& names) {
  const std::vector<RepositoryEntry> catalog = CatalogSettings(session);
  for (const std::string& name : names) {
    const bool exists = std::any_of(catalog.begin(), catalog.end(), [&](const RepositoryEntry& repository) {
      return repository.name.name == name;
    });
    if (!exists) throw SessionError("no repository '" + name + "'");
  }
  std::vector<ZRKProfileRepository> profile;
  ExportOutcome outcome;
  for (const RepositoryEntry& repository : catalog) {
    if (!repository.opened) continue;
    if (!names.empty() && std::find(names.begin(), names.end(), repository.name.name) == names.end())
      continue;
    ZRKProfileRepository exported{repository.name.name, repository.name.kind == RepositoryKind::Preferences,
                                  StoredEntries(repository.name)};
    // A repository that stores nothing would only say so, unless it was asked for.
    if (exported.entries.empty() && names.empty()) continue;
    outcome.keys += exported.entries.size();
    ++outcome.repositories;
    profile.push_back(std::move(exported));
  }
  std::string error;
  if (!ZRKSettingsProfile::Write(path, ZRKSettingsProfile::Format(profile), &error))
    throw SessionError("cannot export to " + path + ": " + error);
  outcome.summary = "exported " + Counted(outcome.keys, "key", "keys") + " of " +
                    Counted(outcome.repositories, "repository", "repositories") + " to " + path;
  return outcome;
}

std::vector<RepositoryChanges> PlanImport(HostSession& session, const std::string& path) {
  const ZRKProfileReadResult profile = ZRKSettingsProfile::Read(path);
  if (!profile.ok) {
    if (profile.errorLine == 0) throw SessionError("cannot import " + profile.error);
    throw SessionError("cannot import " + path + ", line " + std::to_string(profile.errorLine) + ": " +
                       profile.error);
  }
  std::vector<RepositoryChanges> plan;
  for (const ZRKProfileRepository& repository : profile.repositories) {
    const RepositoryName name{KindOf(repository), repository.name};
    session.Repositories().Add(name.kind, name.name);
    const ZRKSettingEntries current = StoredEntries(name);
    RepositoryChanges changes{name, {}, {}, false, {}};
    for (const auto& [key, values] : repository.entries) {
      if (std::optional<KeyChange> change = ChangeOf(current, key, values))
        changes.changes.push_back(std::move(*change));
    }
    if (changes.changes.empty()) continue;
    changes.notes = ReadOnceNotes(name, changes.changes);
    plan.push_back(std::move(changes));
  }
  return plan;
}

}  // namespace zrkframe::host
