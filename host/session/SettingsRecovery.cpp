#include "SettingsRecovery.h"

#include "ConsoleError.h"
#include "EffectProbe.h"
#include "HostSession.h"
#include "SettingsCatalog.h"

namespace zrkframe::host {

namespace {

struct FoundCopy {
  RepositoryName name;
  ZRKKeptAsideCopy copy;
};

FoundCopy FindCopy(HostSession& session, const std::string& name, const std::string& label) {
  const std::vector<RepositoryCopies> listed = ListKeptAside(session, name);
  for (const RepositoryCopies& repository : listed) {
    for (const ZRKKeptAsideCopy& copy : repository.copies) {
      if (CopyLabel(copy) == label) return {repository.name, copy};
    }
  }
  if (listed.empty()) throw ConsoleError("no copy of '" + name + "' is kept aside");
  throw ConsoleError("no copy '" + label + "' of '" + name + "' (recover " + name + " lists them)");
}

ZRKSettingEntries StoredEntries(const RepositoryName& name) {
  return WithRepository(name, [](auto* repository) { return repository ? repository->Entries() : ZRKSettingEntries{}; });
}

}  // namespace

std::string CopyLabel(const ZRKKeptAsideCopy& copy) {
  return (copy.replaced ? "r" : "") + std::to_string(copy.number);
}

std::vector<RepositoryCopies> ListKeptAside(HostSession& session, const std::optional<std::string>& name) {
  std::vector<RepositoryCopies> listed;
  for (const RepositoryEntry& repository : CatalogSettings(session, name)) {
    if (!repository.opened) continue;
    std::vector<ZRKKeptAsideCopy> copies = ZRKKeptAsideCopies::List(repository.filePath);
    if (!copies.empty()) listed.push_back({repository.name, std::move(copies)});
  }
  return listed;
}

CopyDifference CompareKeptAside(HostSession& session, const std::string& name, const std::string& label) {
  FoundCopy found = FindCopy(session, name, label);
  ZRKKeptAsideContents contents = ZRKKeptAsideCopies::Read(found.copy);
  if (!contents.read) throw ConsoleError("cannot read the copy: " + contents.problem);
  const ZRKSettingEntries current = StoredEntries(found.name);
  std::vector<KeyChange> changes = ChangesFrom(current, ZRKSettingChangesBetween(current, contents.entries));
  return {found.name, std::move(found.copy), std::move(contents), std::move(changes)};
}

RestoreOutcome RestoreKeptAside(HostSession& session, const std::string& name, const std::string& label) {
  RestoreOutcome outcome{CompareKeptAside(session, name, label), {}};
  ZRKRestoreResult result;
  const HRESULT restored = WithRepository(outcome.restored.name, [&](auto* repository) {
    return repository ? ZRKKeptAsideCopies::Restore(*repository, outcome.restored.copy, &result) : E_FAIL;
  });
  outcome.keptAside = result.keptAside;
  if (FAILED(restored)) {
    const std::string kept = result.keptAside.empty() ? "" : " (the state it replaced is kept in " + result.keptAside + ")";
    throw ConsoleError("cannot restore " + outcome.restored.copy.path + ": " +
                       (result.failure.empty() ? "the repository cannot be opened" : result.failure) + kept);
  }
  return outcome;
}

void RestoreReporting(HostSession& session, const std::string& name, const std::string& copy, std::ostream& out) {
  const EffectProbe probe(session);
  const RestoreOutcome outcome = RestoreKeptAside(session, name, copy);
  out << "restored " << session.ShownPath(outcome.restored.copy.path) << "; the state it replaced is kept in "
      << session.ShownPath(outcome.keptAside) << '\n';
  for (const std::string& skipped : outcome.restored.contents.skippedLines) out << "  left out, " << skipped << '\n';
  probe.Report(out);
}

}  // namespace zrkframe::host
