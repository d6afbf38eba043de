// A ZRKString as an object, for header arguments.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKBoxingOfZRKString : public ZRKBaseUnknown {
 public:
  explicit ZRKBoxingOfZRKString(const ZRKString& value);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  const ZRKString& GetValue() const { return value_; }
  // S_OK with value set when boxed is a ZRKBoxingOfZRKString; E_INVALIDARG otherwise.
  static HRESULT Unbox(ZRKBaseUnknown* boxed, ZRKString& value);

 protected:
  ~ZRKBoxingOfZRKString() override;

 private:
  ZRKString value_;
};
