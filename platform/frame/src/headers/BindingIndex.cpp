/*
 * Files bindings by repository name and preferences flag, then by key, with the per-workbench ones
 * in one list per repository. Add makes the groups it needs and Remove drops those it empties, so
 * a repository without bindings is neither found nor listed.
 */
#include "headers/BindingIndex.h"

#include <algorithm>

namespace zrkframe {

namespace {

void EraseHeader(std::vector<ZRKBoundHeader>& bound, const ZRKCommandHeader* header) {
  std::erase_if(bound, [&](const ZRKBoundHeader& entry) { return entry.header == header; });
}

}  // namespace

void BindingIndex::Add(ZRKCommandHeader* header, const ZRKSettingBinding* binding) {
  ZRKRepositoryBindings& repository = repositories_[{binding->preferences, binding->repository}];
  // Remove chooses between the same two places from the same fields, so a binding must not change
  // while it is indexed.
  auto& bound = binding->perWorkbench ? repository.perWorkbench_ : repository.plain_[binding->key];
  bound.push_back({header, binding});
}

void BindingIndex::Remove(ZRKCommandHeader* header, const ZRKSettingBinding* binding) {
  // The map's comparison accepts a string view, so this lookup builds no string.
  const auto found =
      repositories_.find(std::pair(binding->preferences, std::string_view(binding->repository)));
  if (found == repositories_.end()) return;
  ZRKRepositoryBindings& repository = found->second;
  if (binding->perWorkbench) {
    EraseHeader(repository.perWorkbench_, header);
  } else if (const auto key = repository.plain_.find(binding->key); key != repository.plain_.end()) {
    EraseHeader(key->second, header);
    if (key->second.empty()) repository.plain_.erase(key);
  }
  // Erasing ends the life of repository, and of any pointer Of gave to it, so it comes last.
  if (repository.plain_.empty() && repository.perWorkbench_.empty()) repositories_.erase(found);
}

const ZRKRepositoryBindings* BindingIndex::Of(bool preferences, std::string_view repository) const {
  const auto found = repositories_.find(std::pair(preferences, repository));
  return found == repositories_.end() ? nullptr : &found->second;
}

std::vector<ZRKBoundRepository> BindingIndex::Repositories() const {
  std::vector<ZRKBoundRepository> bound;
  // The map's key has the preferences flag first and the name second; the result takes them the
  // other way round.
  for (const auto& [name, bindings] : repositories_) bound.push_back({name.second, name.first});
  return bound;
}

}  // namespace zrkframe
