/*
 * Hands out meta-classes so that a repeated request gets the object made for the first one.
 * Retrieve looks up by class name, RetrieveInterface and RetrieveTie by interface id, each in its
 * own map, and a miss constructs the meta-class and enters it there. The set of all meta-classes
 * is kept apart from these maps, through Add and Remove. One mutex guards the set and the maps
 * together.
 */
#include "objects/MetaClassRegistry.h"

#include "ZRKBaseUnknown.h"
#include "ZRKSysLog.h"

#include <string_view>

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
  // An interface and its tie can share an id, so a match on the id is not enough: an entry goes
  // only if it holds this very pointer. Removing a tie thus leaves the interface kept under the
  // same id in place.
  for (auto* byId : {&interfacesById_, &tiesById_}) {
    auto kept = byId->find(meta->GetClassId());
    if (kept != byId->end() && kept->second == meta) byId->erase(kept);
  }
  auto kept = byName_.find(meta->GetClassName());
  if (kept != byName_.end() && kept->second == meta) byName_.erase(kept);
}

ZRKMetaClass* MetaClassRegistry::Retrieve(const char* className, const GUID* classId,
                                          ENUMTypeOfClass typeOfClass, ZRKMetaClass* parent,
                                          const char* nullLiteral, const char* framework) {
  if (!className) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto kept = byName_.find(className);
  // The name alone decides a hit. The id, type, parent, null literal and framework count only in
  // the call that creates the entry; later values are ignored, even when they differ.
  if (kept != byName_.end()) return kept->second;
  auto* meta = new ZRKMetaClass(classId, className, parent, nullptr, typeOfClass);
  if (!meta) return nullptr;
  if (nullLiteral) meta->SetNullLiteral(nullLiteral);
  if (framework) meta->SetFWname(framework);
  byName_.emplace(className, meta);
  return meta;
}

ZRKMetaClass* MetaClassRegistry::RetrieveInterface(const IID& interfaceId, const char* interfaceName,
                                                   const char* framework) {
  if (!interfaceName || !*interfaceName) return nullptr;
  // Made outside the lock: the parent's own meta-class enters the registry as it is made.
  ZRKMetaClass* parent = ZRKBaseUnknown::MetaObject();
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto kept = interfacesById_.find(interfaceId);
  if (kept != interfacesById_.end()) {
    // Compares characters, not addresses, since equal names may come from separate string literals
    // in different libraries.
    if (std::string_view(kept->second->GetClassName()) == interfaceName) return kept->second;
    ZRKSysLogError(("ZRKRetrieveInterfaceMeta: the interface id " + ZRKGuidToString(interfaceId) + " is \"" +
                    kept->second->GetClassName() + "\"'s, not \"" + interfaceName + "\"'s")
                       .c_str());
    return nullptr;
  }
  auto* meta = new ZRKMetaClass(&interfaceId, interfaceName, parent, nullptr, ZRKTypeOfClassInterface);
  if (!meta) return nullptr;
  if (framework) meta->SetFWname(framework);
  interfacesById_.emplace(interfaceId, meta);
  return meta;
}

ZRKMetaClass* MetaClassRegistry::RetrieveTie(const IID& interfaceId, const char* interfaceName,
                                             ZRKMetaClass* implementation) {
  // Refusing a null implementation here is what lets the conflict message below call GetClassName
  // on a kept tie's implementation.
  if (!interfaceName || !*interfaceName || !implementation) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto kept = tiesById_.find(interfaceId);
  if (kept != tiesById_.end()) {
    const ZRKMetaClass& tie = *kept->second;
    // The implementation is compared by pointer. An id has room for one tie, so asking for the
    // same interface on a second implementation gives null, not another entry.
    if (std::string_view(tie.GetClassName()) == interfaceName && tie.GetImplementation() == implementation)
      return kept->second;
    ZRKSysLogError(("ZRKRetrieveTieMeta: the interface id " + ZRKGuidToString(interfaceId) +
                    " is kept for the tie \"" + tie.GetClassName() + "\" of " +
                    tie.GetImplementation()->GetClassName() + ", not for \"" + interfaceName + "\" of " +
                    implementation->GetClassName())
                       .c_str());
    return nullptr;
  }
  // A tie is made without a parent, so nothing has to be fetched before the lock as in
  // RetrieveInterface.
  auto* meta = new ZRKMetaClass(&interfaceId, interfaceName, nullptr, implementation, ZRKTypeOfClassTie);
  if (!meta) return nullptr;
  tiesById_.emplace(interfaceId, meta);
  return meta;
}

}  // namespace zrkframe
