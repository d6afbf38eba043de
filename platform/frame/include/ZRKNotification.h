// What a publisher hands to the callbacks of an event.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKNotification : public ZRKBaseUnknown {
 public:
  ZRKNotification();
  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

 protected:
  ~ZRKNotification() override;
};
