// The representation the frame builds for a header: a toolbar button.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRKCommandHeader;

class ZRK_FRAME_API ZRKCmdRep : public ZRKBaseUnknown {
 public:
  // The button of header; header is borrowed.
  explicit ZRKCmdRep(ZRKCommandHeader* header);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The header given at construction; borrowed.
  ZRKCommandHeader* GetHeader() const { return header_; }

 protected:
  ~ZRKCmdRep() override;

 private:
  ZRKCommandHeader* header_;
};
