/*
 * Keeps child entries in a singly linked chain that starts at first_, and releases each one on
 * destruction.
 */
#include "ZRKCmdContainer.h"

#include "identity/FrameClassIdentity.h"

#include <cstring>

ZRK_FRAME_CLASS_IDENTITY(ZRKCmdContainer, ZRKCmdAccess)

ZRKCmdContainer::ZRKCmdContainer(const ZRKString& name, int persistence) : ZRKCmdAccess(name, persistence) {}

ZRKCmdContainer::~ZRKCmdContainer() {
  for (ZRKCmdAccess* child = first_; child;) {
    // Read before Release, which may destroy the child.
    ZRKCmdAccess* next = child->next_;
    child->next_ = nullptr;
    child->parent_ = nullptr;
    child->Release();
    child = next;
  }
}

void ZRKCmdContainer::AddChild(ZRKCmdAccess* child, const char* referenceName) {
  if (!child) return;
  // No AddRef here: the container takes over the caller's reference.
  child->parent_ = this;
  if (!first_) {
    first_ = child;
    return;
  }
  // With A, B, C and reference A, the child lands between A and B; an unmatched or null name puts
  // it last.
  ZRKCmdAccess* after = first_;
  while (after->next_ &&
         !(referenceName && std::strcmp(after->GetName().CastToCharPtr(), referenceName) == 0))
    after = after->next_;
  child->next_ = after->next_;
  after->next_ = child;
}
