// The repositories the host knows of: those the module and the annotation services use, and
// every one named on the console. A click reports what changed in them, and `settings` lists
// them.
#pragma once

#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"

#include <string>
#include <vector>

namespace zrkframe::host {

enum class RepositoryKind { Settings, Preferences };

struct RepositoryName {
  RepositoryKind kind;
  std::string name;
};

class KnownRepositories {
 public:
  KnownRepositories();

  void Add(RepositoryKind kind, const std::string& name);
  // In the order they became known.
  const std::vector<RepositoryName>& All() const { return names_; }

 private:
  std::vector<RepositoryName> names_;
};

const char* KindName(RepositoryKind kind);

// Answers visit called with the frame's repository of that kind and name, null when it cannot
// be opened: a ZRKSettingRepository* or a ZRKSysPreferenceRepository*, which read alike.
template <class Visit>
auto WithRepository(const RepositoryName& name, Visit&& visit) {
  if (name.kind == RepositoryKind::Settings)
    return visit(ZRKSettingRepository::GetRepository(name.name.c_str(), 0, ZRKSettingReadWrite, nullptr));
  return visit(ZRKSysPreferenceRepository::GetPreferenceRepository(name.name.c_str()));
}

}  // namespace zrkframe::host
