// A menu item that starts the header whose ID is its name.
#pragma once

#include "ZRKCmdAccess.h"
#include "ZRKFrameExport.h"

class ZRK_FRAME_API ZRKCmdStarter : public ZRKCmdAccess {
 public:
  // See ZRKCmdAccess for the arguments.
  ZRKCmdStarter(const ZRKString& name, int persistence);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

 protected:
  ~ZRKCmdStarter() override;
};
