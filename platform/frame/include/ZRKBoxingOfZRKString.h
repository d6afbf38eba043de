// A ZRKString as an object, for header arguments.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKBoxingOfZRKString : public ZRKBaseUnknown {
 public:
  // Boxes a copy of value, with one reference for the creator.
  explicit ZRKBoxingOfZRKString(const ZRKString& value);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The boxed value.
  const ZRKString& GetValue() const { return value_; }
  // S_OK with value set when boxed is a ZRKBoxingOfZRKString; E_INVALIDARG otherwise.
  static HRESULT Unbox(ZRKBaseUnknown* boxed, ZRKString& value);

 protected:
  ~ZRKBoxingOfZRKString() override;

 private:
  ZRKString value_;
};
