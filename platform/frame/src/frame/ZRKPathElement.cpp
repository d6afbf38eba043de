/*
 * Holds a path of objects in the order they were added, the leaf last, with one reference for each
 * entry. InitToLeafElement must come before a walk; NextFatherElement then steps towards the
 * front, while Search goes the same way without moving the walk.
 */
#include "ZRKPathElement.h"

#include "identity/FrameClassIdentity.h"

#include <cstddef>
#include <utility>

ZRK_FRAME_CLASS_IDENTITY(ZRKPathElement, ZRKBaseUnknown)

ZRKPathElement::ZRKPathElement() = default;

ZRKPathElement::ZRKPathElement(const std::vector<ZRKBaseUnknown*>& elements) {
  for (ZRKBaseUnknown* element : elements) AddChildElement(element);
}

ZRKPathElement::ZRKPathElement(const ZRKPathElement& other)
    : ZRKBaseUnknown(), elements_(other.elements_), walk_(other.walk_) {
  // Copying the vector copied only pointers; the copy's destructor will release each one, so each
  // needs a reference of its own.
  for (ZRKBaseUnknown* element : elements_) element->AddRef();
}

ZRKPathElement& ZRKPathElement::operator=(const ZRKPathElement& other) {
  if (this == &other) return *this;
  // After the swap the local copy releases the old elements on leaving; an element in both paths
  // survives, as its new reference came first.
  ZRKPathElement copy(other);
  std::swap(elements_, copy.elements_);
  std::swap(walk_, copy.walk_);
  return *this;
}

ZRKPathElement::~ZRKPathElement() {
  for (ZRKBaseUnknown* element : elements_) element->Release();
}

// A null element would stand for nothing in the path, so it is not added.
void ZRKPathElement::AddChildElement(ZRKBaseUnknown* element) {
  if (!element) return;
  element->AddRef();
  elements_.push_back(element);
}

int ZRKPathElement::GetSize() const { return static_cast<int>(elements_.size()); }

ZRKBaseUnknown* ZRKPathElement::operator[](int index) const {
  return index >= 0 && index < GetSize() ? elements_[static_cast<std::size_t>(index)] : nullptr;
}

void ZRKPathElement::InitToLeafElement() { walk_ = GetSize() - 1; }

ZRKBaseUnknown* ZRKPathElement::NextFatherElement() {
  // With three elements the walk starts at 2, answers indexes 2, 1 and 0, then stays at -1 and
  // answers null. An empty path starts at -1.
  if (walk_ < 0) return nullptr;
  return elements_[static_cast<std::size_t>(walk_--)];
}

void* ZRKPathElement::Search(const IID& iid) const {
  for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
    void* found = nullptr;
    if (SUCCEEDED((*element)->QueryInterface(iid, &found)) && found) return found;
  }
  return nullptr;
}
