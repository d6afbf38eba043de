// The navigation add-in command: while it lives, the add-in's headers can be made available.
// Default construction leaves one reference with the creator.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKTPSCmdBrowser.h"

class ZRK_ANNOTATION_API ZRKTPSNavAddinCmd : public ZRKTPSCmdBrowser {
 public:
  ZRKTPSNavAddinCmd();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Makes the navigation add-in's headers (those listed with an ID starting "ZRKTPSNavAddin")
  // available in the current frame.
  HRESULT PutHeadersAvailable();
  // Makes the navigation add-in's headers unavailable in the current frame.
  HRESULT PutHeadersUnavailable();

 protected:
  ~ZRKTPSNavAddinCmd() override;
};
