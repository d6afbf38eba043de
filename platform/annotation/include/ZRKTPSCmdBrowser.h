// A command of the annotation browser.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKCommand.h"

class ZRK_ANNOTATION_API ZRKTPSCmdBrowser : public ZRKCommand {
 public:
  explicit ZRKTPSCmdBrowser(const ZRKString& name);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

 protected:
  ~ZRKTPSCmdBrowser() override;
};
