#include "SettingsActions.h"

#include "EffectRecorder.h"
#include "HostSession.h"
#include "SessionError.h"
#include "SettingsCatalog.h"
#include "SettingsRecovery.h"

#include "ZRKSettingRepository.h"

namespace zrkframe::host {

namespace {

template <class Act>
Effect RecordedSettings(HostSession& session, Action action, const std::string& subject, Act act) {
  Effect effect;
  effect.action = action;
  effect.subject = subject;
  const EffectRecorder recorder(session);
  act(effect);
  recorder.Finish(effect);
  return effect;
}

}  // namespace

Effect SetSetting(HostSession& session, const std::string& repository, const std::string& key,
                  const std::vector<int>& values) {
  if (!ZRKSettingRepository::IsValidName(repository.c_str()))
    throw SessionError("invalid repository name '" + repository + "'");
  const std::vector<RepositoryEntry> named = CatalogSettings(session, repository);
  const bool preferencesOnly = named.size() == 1 && named.front().name.kind == RepositoryKind::Preferences;
  const RepositoryName name{preferencesOnly ? RepositoryKind::Preferences : RepositoryKind::Settings,
                            repository};
  session.Repositories().Add(name.kind, name.name);
  return RecordedSettings(session, Action::SetSetting, repository + " " + key, [&](Effect&) {
    std::vector<RepositoryChanges> changes{{name, {{key, std::nullopt, values}}, {}, false, {}}};
    ApplyAndSave(changes);
  });
}

Effect ApplySettings(HostSession& session, Action action, std::vector<RepositoryChanges> plan,
                     const std::string& subject) {
  return RecordedSettings(session, action, subject, [&](Effect& effect) {
    ApplyAndSave(plan);
    for (const RepositoryChanges& repository : plan)
      effect.notes.insert(effect.notes.end(), repository.notes.begin(), repository.notes.end());
  });
}

Effect RestoreCopy(HostSession& session, const std::string& name, const std::string& copy) {
  const CopyDifference difference = CompareKeptAside(session, name, copy);
  return RecordedSettings(session, Action::RestoreCopy, difference.copy.path, [&](Effect& effect) {
    ZRKRestoreResult result;
    const HRESULT restored = WithRepository(difference.name, [&](auto* repository) {
      return repository ? ZRKKeptAsideCopies::Restore(*repository, difference.copy, &result) : E_FAIL;
    });
    if (!result.keptAside.empty()) effect.keptAside = result.keptAside;
    for (const std::string& skipped : result.restored.skippedLines)
      effect.notes.push_back("left out, " + skipped);
    effect.notes.insert(effect.notes.end(), difference.notes.begin(), difference.notes.end());
    // Kept aside and changed, the state waits in memory for a save the effect tells of.
    if (FAILED(restored) && result.keptAside.empty())
      throw SessionError("cannot restore " + difference.copy.path + ": " +
                         (result.failure.empty() ? "the repository cannot be opened" : result.failure));
  });
}

}  // namespace zrkframe::host
