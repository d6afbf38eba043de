// The class frame that every header class of the module shares: its identity under the
// framework "ZRKTPSBrowserUIBase", a self-creation that yields nothing, the framework query and
// the resource file by level.
//
// The meta-class is retrieved on first need and kept in the class's meta_object for the life of
// the process. MetaBase is the class whose meta-class is the declared parent, which is also the
// class answering resource-file levels above 0; it need not be the C++ base. The resource name
// is created on the first GetResourceFile call, whatever the level, and destroyed when the module
// unloads.
#pragma once

#include "ZRKMetaClass.h"
#include "ZRKString.h"

namespace zrktolvane {

inline constexpr const char* kFramework = "ZRKTPSBrowserUIBase";

// The parent's meta-class is asked for only while the class's own is still missing.
inline ZRKMetaClass* RetrieveHeaderMeta(ZRKMetaClass*& slot, const char* className, ZRKMetaClass* (*parent)(),
                                        const char* nullLiteral) {
  if (!slot)
    slot = fct_RetrieveMetaObject(className, ZRKTypeOfClassImplementation, parent(), nullLiteral, kFramework);
  return slot;
}

}  // namespace zrktolvane

#define ZRKTPS_IMPLEMENT_HEADER_FRAME(Class, MetaBase, NullLiteral, ResourceLiteral)                \
  ZRKMetaClass* Class::meta_object = nullptr;                                                       \
  ZRKMetaClass* Class::MetaObject() {                                                               \
    return zrktolvane::RetrieveHeaderMeta(meta_object, #Class, &MetaBase::MetaObject, NullLiteral); \
  }                                                                                                 \
  const GUID& Class::ClassId() { return MetaObject()->GetClassId(); }                               \
  const char* Class::ClassName() { return MetaObject()->GetClassName(); }                           \
  ZRKBaseUnknown* Class::CreateItself() { return nullptr; }                                         \
  ZRKMetaClass* Class::GetMetaObject() const { return MetaObject(); }                               \
  const char* Class::IsA() const { return ClassName(); }                                            \
  int Class::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }  \
  const char* Class::GetFW() { return zrktolvane::kFramework; }                                     \
  ZRKString Class::GetResourceFile(int level) {                                                     \
    static const ZRKString resourceName(ResourceLiteral);                                           \
    if (level <= 0) return resourceName;                                                            \
    return MetaBase::GetResourceFile(level - 1);                                                    \
  }
