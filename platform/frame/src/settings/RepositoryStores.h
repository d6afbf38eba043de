// The private state of the two repository classes: each is a RepositoryCore. Shared by the
// classes and by the registry that creates them.
#pragma once

#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"
#include "settings/RepositoryCore.h"

struct ZRKSettingRepository::Store : zrkframe::RepositoryCore {
  using RepositoryCore::RepositoryCore;
  // The repository of this state, which takes it over; null when there is no memory.
  ZRKSettingRepository* NewRepository() { return new ZRKSettingRepository(this); }
};

struct ZRKSysPreferenceRepository::Store : zrkframe::RepositoryCore {
  using RepositoryCore::RepositoryCore;
  // As ZRKSettingRepository::Store::NewRepository.
  ZRKSysPreferenceRepository* NewRepository() { return new ZRKSysPreferenceRepository(this); }
};
