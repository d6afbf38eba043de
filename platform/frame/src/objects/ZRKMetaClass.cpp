/*
 * Describes classes at run time: a meta-class carries an id, a name and a parent, and is listed in
 * MetaClassRegistry from construction to destruction. The kind tests climb the parent chain, and
 * ZRKSysDynamicCast rests on them. The Retrieve functions hand their work to the registry.
 */
#include "ZRKMetaClass.h"

#include "ZRKBaseUnknown.h"
#include "ZRKObjectAllocator.h"
#include "objects/MetaClassRegistry.h"
#include "objects/NameGuid.h"

ZRKMetaClass::ZRKMetaClass(const GUID* classId, const char* className, ZRKMetaClass* parent,
                           ZRKMetaClass* implementation, ENUMTypeOfClass typeOfClass)
    : className_(className ? className : ""),
      parent_(parent),
      implementation_(implementation),
      typeOfClass_(typeOfClass) {
  classId_ = classId ? *classId : zrkframe::GuidFromName(className_);
  // Comes last, so that the registry receives an object whose name and id are already set.
  zrkframe::MetaClassRegistry::Instance().Add(this);
}

ZRKMetaClass::~ZRKMetaClass() { zrkframe::MetaClassRegistry::Instance().Remove(this); }

// Being noexcept, it may report exhausted memory with null; the new expression then skips the
// constructor and yields null.
void* ZRKMetaClass::operator new(std::size_t size) noexcept {
  return ZRKObjectAllocator::AllocateMetaClass(size);
}

void ZRKMetaClass::operator delete(void* memory) noexcept { ZRKObjectAllocator::FreeMetaClass(memory); }

const GUID& ZRKMetaClass::GetClassId() const { return classId_; }

const char* ZRKMetaClass::GetClassName() const { return className_.c_str(); }

ZRKMetaClass* ZRKMetaClass::GetParent() const { return parent_; }

ZRKMetaClass* ZRKMetaClass::GetImplementation() const { return implementation_; }

ENUMTypeOfClass ZRKMetaClass::GetTypeOfClass() const { return typeOfClass_; }

const char* ZRKMetaClass::GetNullLiteral() const { return nullLiteral_.c_str(); }

int ZRKMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  // Starts at the class itself, so a class is a kind of itself. With C under B under A, C answers
  // 1 for "A", while A answers 0 for "C".
  for (const ZRKMetaClass* meta = this; meta; meta = meta->parent_)
    if (meta->className_ == className) return 1;
  return 0;
}

int ZRKMetaClass::IsAKindOf(const ZRKMetaClass* other) const {
  if (!other) return 0;
  // Equal ids count as well as equal pointers, so two meta-class objects with one id pass for the
  // same class.
  for (const ZRKMetaClass* meta = this; meta; meta = meta->parent_)
    if (meta == other || meta->classId_ == other->classId_) return 1;
  return 0;
}

void ZRKMetaClass::SetFWname(const char* framework) { framework_ = framework ? framework : ""; }

const char* ZRKMetaClass::GetFWname() const { return framework_.c_str(); }

void ZRKMetaClass::SetNullLiteral(const char* literal) { nullLiteral_ = literal ? literal : ""; }

ZRKMetaClass* fct_RetrieveMetaObject(const char* className, ENUMTypeOfClass typeOfClass, ZRKMetaClass* parent,
                                     const char* nullLiteral, const char* framework) {
  // The null stands where an id could be given; a meta-class built without one derives its id from
  // its name.
  return zrkframe::MetaClassRegistry::Instance().Retrieve(className, nullptr, typeOfClass, parent,
                                                          nullLiteral, framework);
}

ZRKBaseUnknown* ZRKSysDynamicCast(ZRKBaseUnknown* object, const ZRKMetaClass* meta) {
  if (!object || !meta) return nullptr;
  const ZRKMetaClass* own = object->GetMetaObject();
  // Answers the same pointer without adding a reference, and null when the object has no
  // meta-class.
  return own && own->IsAKindOf(meta) ? object : nullptr;
}

ZRKMetaClass* ZRKRetrieveInterfaceMeta(const IID& interfaceId, const char* interfaceName,
                                       const char* framework) {
  return zrkframe::MetaClassRegistry::Instance().RetrieveInterface(interfaceId, interfaceName, framework);
}

ZRKMetaClass* ZRKRetrieveTieMeta(const IID& interfaceId, const char* interfaceName,
                                 ZRKMetaClass* implementation) {
  return zrkframe::MetaClassRegistry::Instance().RetrieveTie(interfaceId, interfaceName, implementation);
}
