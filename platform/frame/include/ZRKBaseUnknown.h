// The reference-counted base of every object of the frame.
//
// An object starts with one reference, its creator's; the last Release deletes it. Release
// asserts on a release past zero and sets the count back to one while the destructor runs, so
// that a destructor which takes and drops a reference cannot delete twice.
//
// QueryInterface answers IID_IUnknown and CLSID_ZRKBaseUnknown with the object itself; a class
// that implements interfaces itself overrides it and falls back to this one, which then asks the
// dictionary for a tie of the object's class (or one of its declared ancestors).
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKMetaClass.h"

#include <cstddef>

namespace zrkframe {
class LiveObjects;
}

class ZRK_FRAME_API ZRKBaseUnknown : public IUnknown {
 public:
  // The new object holds one reference, its creator's.
  ZRKBaseUnknown();
  ZRKBaseUnknown(const ZRKBaseUnknown&) = delete;
  ZRKBaseUnknown& operator=(const ZRKBaseUnknown&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override;
  ULONG Release() override;

 protected:
  // Declared here so that its slot comes first among ZRKBaseUnknown's own operations.
  virtual ~ZRKBaseUnknown();

 public:
  // Identity. IsA and IsAKindOf answer through GetMetaObject, so a class need only override
  // GetMetaObject to get the other two right.
  virtual ZRKMetaClass* GetMetaObject() const;
  // The name of the object's class, as its meta-class gives it; never null.
  virtual const char* IsA() const;
  // 1 when the object's class or one of its declared ancestors is className, else 0.
  virtual int IsAKindOf(const char* className) const;

  // The class's meta-class, kept for the whole process: never released by the caller; null only
  // when its allocation failed.
  static ZRKMetaClass* MetaObject();
  // The class's name, as the dictionary and the catalogues know it.
  static const char* ClassName();
  // The class's id, the same in every run.
  static const GUID& ClassId();

  // A failed allocation gives null and runs no constructor (the new-expression checks).
  static void* operator new(std::size_t size) noexcept;
  // Gives the memory back to the object allocator.
  static void operator delete(void* memory) noexcept;

  // The current count, for tests.
  ULONG GetReferenceCount() const;

 private:
  friend class zrkframe::LiveObjects;

  ULONG references_;
  bool destroying_;
  // The process's list of live objects, which the module loader reads before an unload.
  ZRKBaseUnknown* liveOlder_ = nullptr;
  ZRKBaseUnknown* liveNewer_ = nullptr;
};
