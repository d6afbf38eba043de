// A path of objects from a root (the part) to a leaf (the object the user works on).
//
// A walk starts at the leaf with InitToLeafElement; the first NextFatherElement then gives the
// leaf, each further one the element above it, and null past the root. The path holds one
// reference on each element.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKGuid.h"

#include <vector>

class ZRK_FRAME_API ZRKPathElement : public ZRKBaseUnknown {
 public:
  ZRKPathElement();
  // Root first.
  explicit ZRKPathElement(const std::vector<ZRKBaseUnknown*>& elements);
  // Copies hold references of their own on the elements.
  ZRKPathElement(const ZRKPathElement& other);
  // Drops the references held before.
  ZRKPathElement& operator=(const ZRKPathElement& other);
  ~ZRKPathElement() override;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Appends element below the leaf, taking a reference on it.
  void AddChildElement(ZRKBaseUnknown* element);
  // How many elements the path holds.
  int GetSize() const;
  // Borrowed; null out of range.
  ZRKBaseUnknown* operator[](int index) const;

  // Starts a walk from the leaf towards the root (see NextFatherElement).
  void InitToLeafElement();
  // Borrowed; null past the root.
  ZRKBaseUnknown* NextFatherElement();

  // The interface iid of the element nearest the leaf that answers it, with one reference for
  // the caller; null when none does.
  void* Search(const IID& iid) const;
  template <class I>
  // Search(I::ClassId()), typed.
  I* Search() const {
    return static_cast<I*>(Search(I::ClassId()));
  }

 private:
  std::vector<ZRKBaseUnknown*> elements_;
  int walk_ = -1;
};
