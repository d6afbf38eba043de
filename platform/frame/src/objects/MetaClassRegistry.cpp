#include "objects/MetaClassRegistry.h"

namespace zrkframe {

MetaClassRegistry& MetaClassRegistry::Instance() {
  static MetaClassRegistry* registry = new MetaClassRegistry;
  return *registry;
}

void MetaClassRegistry::Add(ZRKMetaClass* meta) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  all_.insert(meta);
}

void MetaClassRegistry::Remove(ZRKMetaClass* meta) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  all_.erase(meta);
  auto kept = byName_.find(meta->GetClassName());
  if (kept != byName_.end() && kept->second == meta) byName_.erase(kept);
}

ZRKMetaClass* MetaClassRegistry::Retrieve(const char* className, const GUID* classId,
                                          ENUMTypeOfClass typeOfClass, ZRKMetaClass* parent,
                                          const char* nullLiteral, const char* framework) {
  if (!className) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto kept = byName_.find(className);
  if (kept != byName_.end()) return kept->second;
  auto* meta = new ZRKMetaClass(classId, className, parent, nullptr, typeOfClass);
  if (!meta) return nullptr;
  if (nullLiteral) meta->SetNullLiteral(nullLiteral);
  if (framework) meta->SetFWname(framework);
  byName_.emplace(className, meta);
  return meta;
}

}  // namespace zrkframe
