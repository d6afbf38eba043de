// An int as an object, for header arguments.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKBoxingOfint : public ZRKBaseUnknown {
 public:
  // Boxes value, with one reference for the creator.
  explicit ZRKBoxingOfint(int value);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The boxed value.
  int GetValue() const { return value_; }
  // S_OK with *value set when boxed is a ZRKBoxingOfint; E_INVALIDARG otherwise, value untouched.
  static HRESULT Unbox(ZRKBaseUnknown* boxed, int& value);

 protected:
  ~ZRKBoxingOfint() override;

 private:
  int value_;
};
