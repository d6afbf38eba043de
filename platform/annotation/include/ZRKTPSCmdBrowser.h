// A command of the annotation browser.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKCommand.h"

class ZRK_ANNOTATION_API ZRKTPSCmdBrowser : public ZRKCommand {
 public:
  // A shared command named name, with one reference for its creator.
  explicit ZRKTPSCmdBrowser(const ZRKString& name);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

 protected:
  ~ZRKTPSCmdBrowser() override;
};
