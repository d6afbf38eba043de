// A window of the frame that holds representations (a toolbar, for instance).
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKDialog : public ZRKBaseUnknown {
 public:
  // A dialog named name, with one reference for the creator.
  explicit ZRKDialog(const ZRKString& name);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The name given at construction.
  const ZRKString& GetName() const { return name_; }

 protected:
  ~ZRKDialog() override;

 private:
  ZRKString name_;
};
