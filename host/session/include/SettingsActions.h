// The actions on settings a user takes, each answering what it did as an effect: writing a key,
// making the changes a reset or an import planned (SettingsReset.h, SettingsProfileTransfer.h),
// and restoring a copy kept aside (SettingsRecovery.h). A host shows the plan first and acts
// once the user agrees; the effect then tells every value written, every save and every bound
// header that followed.
#pragma once

#include "Effect.h"
#include "SettingsChanges.h"

#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

// Stores values under key in the repository of that name (the preference repository when only
// that one exists, else the settings repository) and saves it. Throws SessionError for an invalid
// repository name.
Effect SetSetting(HostSession& session, const std::string& repository, const std::string& key,
                  const std::vector<int>& values);
// Makes plan, as PlanReset planned it (effect.action ResetSettings) or PlanImport (ImportProfile,
// effect.subject the profile); effect.notes holds the plan's notes.
Effect ApplySettings(HostSession& session, Action action, std::vector<RepositoryChanges> plan,
                     const std::string& subject = {});
// Restores copy of the repository name (CompareKeptAside tells what that changes):
// effect.subject is the copy, effect.keptAside where the replaced state went, effect.notes the
// copy's lines left out. Throws SessionError when nothing could be restored; a save that failed
// is in the effect, the state kept aside and changed in memory.
Effect RestoreCopy(HostSession& session, const std::string& name, const std::string& copy);

}  // namespace zrkframe::host
