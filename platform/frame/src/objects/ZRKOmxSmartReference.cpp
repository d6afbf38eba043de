/*
 * Holds one reference for its lifetime: ZRKOmxShare adds one, another mode takes over the
 * caller's.
 */
#include "ZRKOmxSmartReference.h"

ZRKOmxSmartReference::ZRKOmxSmartReference(IUnknown* object, ZRKOmxSharingMode mode) : object_(object) {
  if (object_ && mode == ZRKOmxShare) object_->AddRef();
}

ZRKOmxSmartReference::~ZRKOmxSmartReference() {
  if (object_) object_->Release();
}
