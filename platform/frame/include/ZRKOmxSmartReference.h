// Holds a reference on an object for a scope and releases it at the end.
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"

// Whether a smart reference takes a reference of its own or adopts the one given.
enum ZRKOmxSharingMode {
  ZRKOmxAdopt = 0,  // take over the caller's reference
  ZRKOmxShare = 1,  // add a reference of its own
};

class ZRK_FRAME_API ZRKOmxSmartReference {
 public:
  // Holds one reference on object (null allowed) until destroyed: the caller's (ZRKOmxAdopt) or one
  // of its own (ZRKOmxShare).
  ZRKOmxSmartReference(IUnknown* object, ZRKOmxSharingMode mode);
  ZRKOmxSmartReference(const ZRKOmxSmartReference&) = delete;
  ZRKOmxSmartReference& operator=(const ZRKOmxSmartReference&) = delete;
  ~ZRKOmxSmartReference();

  // The object, without a reference for the caller.
  IUnknown* Get() const { return object_; }
  // True when the object is null.
  bool operator!() const { return object_ == nullptr; }

 private:
  IUnknown* object_;
};
