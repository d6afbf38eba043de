// The annotation browser's check header of the active view (listed as
// "ZRKTPSSavedActiveViewHdr" by the application).
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKCheckHeader.h"

class ZRK_ANNOTATION_API ZRKTPSActiveViewHeader : public ZRKCheckHeader {
 public:
  // A listed check header without a command of its own.
  explicit ZRKTPSActiveViewHeader(const ZRKString& id);
  ~ZRKTPSActiveViewHeader() override;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();
};
