#include "SettingsRecovery.h"

#include "ReadOnceNotes.h"
#include "SessionError.h"

#include <ctime>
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
  if (listed.empty()) throw SessionError("no copy of '" + name + "' is kept aside");
  throw SessionError("no copy '" + label + "' of '" + name + "' (recover " + name + " lists them)");
}

ZRKSettingEntries StoredEntries(const RepositoryName& name) {
  return WithRepository(
      name, [](auto* repository) { return repository ? repository->Entries() : ZRKSettingEntries{}; });
}

}  // namespace

std::string ModifiedText(const ZRKKeptAsideCopy& copy) {
  const std::time_t time = static_cast<std::time_t>(copy.modifiedSeconds);
  std::tm parts{};
  char text[32] = "";
  if (gmtime_r(&time, &parts)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

std::string CopyLabel(const ZRKKeptAsideCopy& copy) {
  std::string label = copy.replaced ? "r" : "";
  label += std::to_string(copy.number);
  return label;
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
  if (!contents.read) throw SessionError("cannot read the copy: " + contents.problem);
  const ZRKSettingEntries current = StoredEntries(found.name);
  std::vector<KeyChange> changes = ChangesFrom(current, ZRKSettingChangesBetween(current, contents.entries));
  std::vector<std::string> notes = ReadOnceNotes(found.name, changes);
  return {found.name, std::move(found.copy), std::move(contents), std::move(changes), std::move(notes)};
}

}  // namespace zrkframe::host
