// The class identity of the frame's own classes: a meta-class per class under the framework
// "ZRKFrame", retrieved on first need and kept in a static pointer for the life of the process.
//
// A class declares `static ZRKMetaClass* MetaObject()` and overrides GetMetaObject; its source
// file then says ZRK_FRAME_CLASS_IDENTITY(Class, Parent) once. IsA and IsAKindOf come from
// ZRKBaseUnknown, which answers through GetMetaObject.
#pragma once

#include "ZRKMetaClass.h"

namespace zrkframe {

inline constexpr const char* kFrameFramework = "ZRKFrame";

using MetaObjectFunction = ZRKMetaClass* (*)();

// The meta-class kept in slot, retrieved when slot is still null. A failed allocation leaves
// slot null, so the next call tries again.
ZRKMetaClass* FrameMetaClass(ZRKMetaClass*& slot, const char* className, MetaObjectFunction parent);

}  // namespace zrkframe

#define ZRK_FRAME_CLASS_IDENTITY(Class, Parent)                         \
  ZRKMetaClass* Class::MetaObject() {                                   \
    static ZRKMetaClass* meta = nullptr;                                \
    return zrkframe::FrameMetaClass(meta, #Class, &Parent::MetaObject); \
  }                                                                     \
  ZRKMetaClass* Class::GetMetaObject() const { return MetaObject(); }
