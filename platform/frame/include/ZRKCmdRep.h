// The representation the frame builds for a header: a toolbar button.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRKCommandHeader;

class ZRK_FRAME_API ZRKCmdRep : public ZRKBaseUnknown {
 public:
  explicit ZRKCmdRep(ZRKCommandHeader* header);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  ZRKCommandHeader* GetHeader() const { return header_; }

 protected:
  ~ZRKCmdRep() override;

 private:
  ZRKCommandHeader* header_;
};
