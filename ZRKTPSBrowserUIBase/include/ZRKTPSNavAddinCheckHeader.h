// The check button that switches the navigation add-in on and off: checked, it writes the
// show/hide preference and holds a navigation add-in command with its headers available.
#pragma once

#include "ZRKBaseUnknown_var.h"
#include "ZRKCheckHeader.h"
#include "ZRKTolvaneExport.h"

class ZRKTPSNavAddinCmd;

class ZRK_TOLVANE_API ZRKTPSNavAddinCheckHeader : public ZRKCheckHeader {
 public:
  // A listed header whose check starts commandClass; flags as ZRKTPSHdrDefines reads them.
  ZRKTPSNavAddinCheckHeader(const ZRKString& id, const ZRKString& commandClass, unsigned int flags);
  ~ZRKTPSNavAddinCheckHeader() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKString GetResourceFile(int level) override;
  const char* GetFW() override;
  void SetChecked() override;
  void SetUnChecked() override;

 private:
  static ZRKMetaClass* meta_object;

  ZRKInterfaceHandle<ZRKTPSNavAddinCmd> command_;
};
