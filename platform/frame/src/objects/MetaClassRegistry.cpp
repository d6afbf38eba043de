#include "objects/ZRKMetaClassRegistry.h"

ZRKMetaClassRegistry& ZRKMetaClassRegistry::Instance() {
  static ZRKMetaClassRegistry* registry = new ZRKMetaClassRegistry;
  return *registry;
}

void ZRKMetaClassRegistry::Add(ZRKMetaClass* meta) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  all_.insert(meta);
}

void ZRKMetaClassRegistry::Remove(ZRKMetaClass* meta) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  all_.erase(meta);
  auto kept = byName_.find(meta->GetClassName());
  if (kept != byName_.end() && kept->second == meta) byName_.erase(kept);
}

ZRKMetaClass* ZRKMetaClassRegistry::Retrieve(const char* className, const GUID* classId,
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
