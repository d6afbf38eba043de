// The command headers of the annotation browser's basic header set.
#pragma once

#include "ZRKCommandHeader.h"
#include "ZRKTolvaneExport.h"

class ZRK_TOLVANE_API ZRKTPSBasicBrowserHeaders : public ZRKCommandHeader {
 public:
  // A listed header, available; flags as ZRKTPSHdrDefines reads them.
  ZRKTPSBasicBrowserHeaders(const ZRKString& id, const ZRKString& module, const ZRKString& commandClass,
                            void* argument, unsigned int flags);
  ~ZRKTPSBasicBrowserHeaders() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKString GetResourceFile(int level) override;
  const char* GetFW() override;

 private:
  static ZRKMetaClass* meta_object;
};
