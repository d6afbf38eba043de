// Holds a reference on an object for a scope and releases it at the end.
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"

enum ZRKOmxSharingMode {
  ZRKOmxAdopt = 0,  // take over the caller's reference
  ZRKOmxShare = 1,  // add a reference of its own
};

class ZRK_FRAME_API ZRKOmxSmartReference {
 public:
  ZRKOmxSmartReference(IUnknown* object, ZRKOmxSharingMode mode);
  ZRKOmxSmartReference(const ZRKOmxSmartReference&) = delete;
  ZRKOmxSmartReference& operator=(const ZRKOmxSmartReference&) = delete;
  ~ZRKOmxSmartReference();

  IUnknown* Get() const { return object_; }
  bool operator!() const { return object_ == nullptr; }

 private:
  IUnknown* object_;
};
