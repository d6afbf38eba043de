/*
 * Implements the reference-counted base: an object is born with one reference, answers
 * QueryInterface itself or through a tie found in the dictionary, and deletes itself on the last
 * Release. Type questions go through GetMetaObject to the meta-class and its parents. Memory comes
 * from ZRKObjectAllocator, so new can yield null.
 */
#include "ZRKBaseUnknown.h"

#include "ZRKDictionary.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSysLog.h"
#include "objects/LiveObjects.h"
#include "objects/MetaClassRegistry.h"

ZRKBaseUnknown::ZRKBaseUnknown() : references_(1), destroying_(false) { zrkframe::LiveObjects::Add(this); }

ZRKBaseUnknown::~ZRKBaseUnknown() { zrkframe::LiveObjects::Remove(this); }

HRESULT ZRKBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == CLSID_ZRKBaseUnknown) {
    AddRef();
    *out = this;
    return S_OK;
  }
  // FindTieFactory starts at this object's meta-class and climbs its parents, so a derived class
  // inherits ties and its own tie comes first. Each query that gets this far calls the factory
  // again.
  ZRKTieFactory factory = ZRKDictionary::FindTieFactory(GetMetaObject(), iid);
  if (!factory) return E_NOINTERFACE;
  // The tie arrives with the one reference that goes to the caller.
  IUnknown* tie = factory(this, this);
  if (!tie) return E_OUTOFMEMORY;
  *out = tie;
  return S_OK;
}

ULONG ZRKBaseUnknown::AddRef() { return ++references_; }

ULONG ZRKBaseUnknown::Release() {
  // While the destructor runs the count stands at 1, so a release to 0 then is one too many.
  if (references_ == 0 || (destroying_ && references_ == 1)) {
    ZRKSysLogAbend("ZRKBaseUnknown::Release: the object was released more often than referenced\n");
    return references_;
  }
  if (--references_ > 0) return references_;
  destroying_ = true;
  // A destructor may still pair AddRef with Release: the count goes 1, 2, 1 and does not reach 0,
  // so delete is not entered twice.
  references_ = 1;
  delete this;
  return 0;
}

ZRKMetaClass* ZRKBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* ZRKBaseUnknown::IsA() const {
  ZRKMetaClass* meta = GetMetaObject();
  return meta ? meta->GetClassName() : "";
}

int ZRKBaseUnknown::IsAKindOf(const char* className) const {
  ZRKMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}

ZRKMetaClass* ZRKBaseUnknown::MetaObject() {
  static ZRKMetaClass* meta = nullptr;
  // A failed Retrieve leaves meta null, so the next call tries again.
  if (!meta)
    meta = zrkframe::MetaClassRegistry::Instance().Retrieve(
        "ZRKBaseUnknown", &CLSID_ZRKBaseUnknown, ZRKTypeOfClassImplementation, nullptr, nullptr, nullptr);
  return meta;
}

const char* ZRKBaseUnknown::ClassName() { return "ZRKBaseUnknown"; }

const GUID& ZRKBaseUnknown::ClassId() { return CLSID_ZRKBaseUnknown; }

void* ZRKBaseUnknown::operator new(std::size_t size) noexcept { return ZRKObjectAllocator::Allocate(size); }

void ZRKBaseUnknown::operator delete(void* memory) noexcept { ZRKObjectAllocator::Free(memory); }

ULONG ZRKBaseUnknown::GetReferenceCount() const { return references_; }
