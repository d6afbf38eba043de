// Every meta-class of the process, and the ones kept by name for fct_RetrieveMetaObject.
//
// The registry is never destroyed and every meta-class enters it when constructed, so a
// meta-class that a module built stays reachable after the module is unloaded: leak checkers
// see it as kept, and entries of the dictionary that point to it stay valid.
#pragma once

#include "ZRKMetaClass.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace zrkframe {

class MetaClassRegistry {
 public:
  static MetaClassRegistry& Instance();

  void Add(ZRKMetaClass* meta);
  void Remove(ZRKMetaClass* meta);
  ZRKMetaClass* Retrieve(const char* className, const GUID* classId, ENUMTypeOfClass typeOfClass,
                         ZRKMetaClass* parent, const char* nullLiteral, const char* framework);
  // The interface meta-class kept under interfaceId; null, and logged, for a name other than the
  // one it was made with.
  ZRKMetaClass* RetrieveInterface(const IID& interfaceId, const char* interfaceName, const char* framework);
  // The tie meta-class kept under interfaceId; null, and logged, for a name or an implementation
  // other than the ones it was made with.
  ZRKMetaClass* RetrieveTie(const IID& interfaceId, const char* interfaceName, ZRKMetaClass* implementation);

 private:
  MetaClassRegistry() = default;

  // Recursive: a meta-class made inside Retrieve enters the registry from its constructor.
  std::recursive_mutex mutex_;
  std::set<ZRKMetaClass*> all_;
  std::map<std::string, ZRKMetaClass*, std::less<>> byName_;
  std::unordered_map<GUID, ZRKMetaClass*> interfacesById_;
  std::unordered_map<GUID, ZRKMetaClass*> tiesById_;
};

}  // namespace zrkframe
