// A separator line in a menu.
#pragma once

#include "ZRKCmdAccess.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKCmdSeparator : public ZRKCmdAccess {
 public:
  // See ZRKCmdAccess for the arguments.
  ZRKCmdSeparator(const ZRKString& name, int persistence);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

 protected:
  ~ZRKCmdSeparator() override;
};
