#include "RepositoryContent.h"

#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"

namespace zrkframe::host {

namespace {

template <class Repository>
RepositoryContent ContentOf(Repository* repository) {
  RepositoryContent content;
  if (!repository) return content;
  content.opened = true;
  content.filePath = repository->GetFilePath();
  for (auto& [key, stored] : repository->Entries()) content.values[key] = stored;
  return content;
}

}  // namespace

RepositoryContent ReadRepository(const RepositoryName& name) {
  return WithRepository(name, [](auto* repository) { return ContentOf(repository); });
}

std::string ValuesText(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

}  // namespace zrkframe::host
