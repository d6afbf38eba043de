// A plain command header of the annotation browser for other modules: hiding it stops the
// command it started.
#pragma once

#include "ZRKCommandHeader.h"
#include "ZRKTolvaneExport.h"

class ZRK_TOLVANE_API ZRKTPSHeader : public ZRKCommandHeader {
 public:
  // A listed header, available; flags as ZRKTPSHdrDefines reads them.
  ZRKTPSHeader(const ZRKString& id, const ZRKString& module, const ZRKString& commandClass, void* argument,
               unsigned int flags);
  ~ZRKTPSHeader() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  // Always null: a header needs an ID, so it is never created by its class name.
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKString GetResourceFile(int level) override;
  const char* GetFW() override;

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  static ZRKMetaClass* meta_object;
};
