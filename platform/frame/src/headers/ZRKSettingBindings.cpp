#include "ZRKSettingBinding.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrmContext.h"
#include "frame/FrameInternals.h"
#include "headers/HeaderList.h"

std::optional<std::string> ZRKSettingBinding::EffectiveKey() const {
  if (!perWorkbench) return key;
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  if (!context) return std::nullopt;
  const ZRKString workbench = context->GetWorkbenchName();
  return key + "_" + workbench.str();
}

bool ZRKSettingBinding::Covers(const std::string& storedKey) const {
  if (!perWorkbench) return storedKey == key;
  return storedKey.size() > key.size() && storedKey.starts_with(key) && storedKey[key.size()] == '_';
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
