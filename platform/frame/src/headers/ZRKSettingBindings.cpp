#include "ZRKSettingBinding.h"

#include "ZRKCommandHeader.h"
#include "headers/HeaderContext.h"
#include "headers/HeaderList.h"

std::optional<std::string> ZRKSettingBinding::EffectiveKey() const {
  if (!perWorkbench) return key;
  const std::optional<std::string> workbench = zrkframe::CurrentWorkbenchName();
  if (!workbench) return std::nullopt;
  return key + "_" + *workbench;
}

bool ZRKSettingBinding::Covers(const std::string& storedKey) const {
  if (!perWorkbench) return storedKey == key;
  return storedKey.size() > key.size() && storedKey.starts_with(key) && storedKey[key.size()] == '_';
}

const std::vector<ZRKBoundHeader>* ZRKRepositoryBindings::BoundTo(std::string_view key) const {
  const auto found = plain_.find(key);
  return found == plain_.end() ? nullptr : &found->second;
}

std::vector<ZRKBoundRepository> ZRKSettingBindings::Repositories() {
  const zrkframe::HeaderList* list = zrkframe::CurrentHeaderList();
  return list ? list->Bindings().Repositories() : std::vector<ZRKBoundRepository>{};
}

const ZRKRepositoryBindings* ZRKSettingBindings::Of(bool preferences, std::string_view repository) {
  const zrkframe::HeaderList* list = zrkframe::CurrentHeaderList();
  return list ? list->Bindings().Of(preferences, repository) : nullptr;
}

std::vector<ZRKBoundHeader> ZRKSettingBindings::List() {
  std::vector<ZRKBoundHeader> bound;
  const zrkframe::HeaderList* list = zrkframe::CurrentHeaderList();
  if (!list) return bound;
  for (ZRKCommandHeader* header : list->InOrder()) {
    if (const ZRKSettingBinding* binding = header->GetSettingBinding()) bound.push_back({header, binding});
  }
  return bound;
}
