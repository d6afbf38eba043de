// Class identity: one meta-class per class name, kept for the whole process.
//
// A meta-class records a class id, the class name, the declared parent (which is what kind
// queries follow, not the C++ bases), an implementation meta-class for ties and interfaces,
// the type of class and a framework name. It keeps its own copies of every name it is given,
// so that none points into the memory of a module that may be unloaded.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKGuid.h"

#include <cstddef>
#include <string>

namespace zrkframe {
class MetaClassRegistry;
}

// What a meta-class describes: an implementation class or an interface.
enum ENUMTypeOfClass {
  ZRKTypeOfClassImplementation = 1,
  ZRKTypeOfClassTie = 6,
  ZRKTypeOfClassInterface = 8,
};

class ZRK_FRAME_API ZRKMetaClass {
 public:
  // classId null: the id is derived from the name, the same in every run.
  ZRKMetaClass(const GUID* classId, const char* className, ZRKMetaClass* parent, ZRKMetaClass* implementation,
               ENUMTypeOfClass typeOfClass);
  ZRKMetaClass(const ZRKMetaClass&) = delete;
  ZRKMetaClass& operator=(const ZRKMetaClass&) = delete;
  ~ZRKMetaClass();

  // Drawn from the object allocator: a failed allocation gives null (see ZRKObjectAllocator).
  static void* operator new(std::size_t size) noexcept;
  // Gives the memory back to the object allocator.
  static void operator delete(void* memory) noexcept;

  // The id given at construction, or the one derived from the name.
  const GUID& GetClassId() const;
  // The meta-class's own copy of the name: valid as long as the meta-class.
  const char* GetClassName() const;
  // The declared parent; null for a root.
  ZRKMetaClass* GetParent() const;
  // For a tie or interface, the implementation meta-class given; else null.
  ZRKMetaClass* GetImplementation() const;
  // Implementation, tie or interface, as given at construction.
  ENUMTypeOfClass GetTypeOfClass() const;
  // The fourth argument of fct_RetrieveMetaObject; empty for meta-classes built directly.
  const char* GetNullLiteral() const;

  // 1 when this class or one of its declared ancestors carries the name, else 0.
  int IsAKindOf(const char* className) const;
  // 1 when other is this meta-class or one of its declared ancestors, else 0.
  int IsAKindOf(const ZRKMetaClass* other) const;

  // Names the framework (the module) the class belongs to; the name is copied.
  void SetFWname(const char* framework);
  // Empty until SetFWname.
  const char* GetFWname() const;

 private:
  friend class zrkframe::MetaClassRegistry;
  void SetNullLiteral(const char* literal);

  GUID classId_;
  std::string className_;
  ZRKMetaClass* parent_;
  ZRKMetaClass* implementation_;
  ENUMTypeOfClass typeOfClass_;
  std::string nullLiteral_;
  std::string framework_;
};

// The meta-class kept under className, made on the first call with the given arguments; later
// calls return the same meta-class and ignore the arguments. Null only when the allocation fails.
ZRK_FRAME_API ZRKMetaClass* fct_RetrieveMetaObject(const char* className, ENUMTypeOfClass typeOfClass,
                                                   ZRKMetaClass* parent, const char* nullLiteral,
                                                   const char* framework);

// The meta-class of the interface interfaceId, kept for the process under that id, so that a
// module that is loaded again finds the same one: made on the first call (class id interfaceId,
// ZRKBaseUnknown's meta-class as parent, type of class ZRKTypeOfClassInterface, framework if
// given), returned by every later call with the same name. Null when it cannot be allocated, and,
// with an error logged, when the id is already another interface's. Unlike fct_RetrieveMetaObject,
// whose meta-classes carry an id derived from the class name, this one carries the interface's
// own id, which is what QueryInterface is asked with.
ZRK_FRAME_API ZRKMetaClass* ZRKRetrieveInterfaceMeta(const IID& interfaceId, const char* interfaceName,
                                                     const char* framework = nullptr);

// The meta-class of the tie that carries the interface interfaceId for the class whose
// meta-class is implementation, kept for the process under that id as ZRKRetrieveInterfaceMeta
// keeps an interface's: made on the first call (class id interfaceId, no parent, implementation,
// type of class ZRKTypeOfClassTie), returned by every later call with the same name and
// implementation. Null for no name or no implementation, when it cannot be allocated, and, with
// an error logged, when the id is already kept for another tie.
ZRK_FRAME_API ZRKMetaClass* ZRKRetrieveTieMeta(const IID& interfaceId, const char* interfaceName,
                                               ZRKMetaClass* implementation);

class ZRKBaseUnknown;

// The object itself when it is of the kind of meta (by declared bases), else null.
ZRK_FRAME_API ZRKBaseUnknown* ZRKSysDynamicCast(ZRKBaseUnknown* object, const ZRKMetaClass* meta);

// Typed form: T must derive from ZRKBaseUnknown and offer a static MetaObject().
template <class T>
T* ZRKSysDynamicCast(ZRKBaseUnknown* object) {
  return static_cast<T*>(ZRKSysDynamicCast(object, T::MetaObject()));
}
