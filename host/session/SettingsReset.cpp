#include "SettingsReset.h"

#include "ReadOnceNotes.h"
#include "SessionError.h"
#include "SettingsCatalog.h"

#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

std::string DisagreementNote(const SettingEntry& entry) {
  std::string note = "the headers bound to " + entry.key + " declare different defaults (";
  for (std::size_t i = 0; i < entry.headers.size(); ++i) {
    note += (i ? ", " : "") + entry.headers[i].header->GetID().str() + " " +
            std::to_string(entry.headers[i].defaultValue);
  }
  return note + "): removed, each shows its own after the next start";
}

}  // namespace

std::vector<RepositoryChanges> PlanReset(HostSession& session, const ResetScope& scope) {
  const std::vector<RepositoryEntry> catalog = CatalogSettings(session, scope.repository);
  if (scope.repository && catalog.empty()) throw SessionError("no repository '" + *scope.repository + "'");
  std::vector<RepositoryChanges> plan;
  bool keyFound = false;
  for (const RepositoryEntry& repository : catalog) {
    RepositoryChanges changes{repository.name, {}, {}, false, {}};
    for (const SettingEntry& entry : repository.keys) {
      if (scope.key && entry.key != *scope.key) continue;
      keyFound = true;
      const std::optional<std::vector<int>> after = entry.ResetValue();
      if (entry.stored == after) continue;
      changes.changes.push_back({entry.key, entry.stored, after});
      if (entry.defaultsDisagree) changes.notes.push_back(DisagreementNote(entry));
    }
    if (changes.changes.empty()) continue;
    for (std::string& note : ReadOnceNotes(changes.name, changes.changes))
      changes.notes.push_back(std::move(note));
    plan.push_back(std::move(changes));
  }
  if (scope.key && !keyFound)
    throw SessionError("no key '" + *scope.key + "' in '" + *scope.repository +
                       "': nothing stored, no header bound");
  return plan;
}

}  // namespace zrkframe::host
