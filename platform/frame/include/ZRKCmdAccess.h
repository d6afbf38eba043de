// Menu items. Every item is an access object with a name and an access persistence; items of a
// container form a list through GetNext. A container owns its children.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"
#include "ZRKUnicodeString.h"

class ZRKCmdContainer;

class ZRK_FRAME_API ZRKCmdAccess : public ZRKBaseUnknown {
 public:
  ZRKCmdAccess(const ZRKString& name, int persistence);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  const ZRKString& GetName() const { return name_; }
  int GetAccessPersistence() const { return persistence_; }
  // The next item of the same container; null for the last.
  ZRKCmdAccess* GetNext() const { return next_; }
  ZRKCmdContainer* GetParent() const { return parent_; }

  void SetTitle(const ZRKUnicodeString& title, int option);
  const ZRKUnicodeString& GetTitle() const { return title_; }

 protected:
  ~ZRKCmdAccess() override;

 private:
  friend class ZRKCmdContainer;
  ZRKString name_;
  int persistence_;
  ZRKUnicodeString title_;
  ZRKCmdAccess* next_ = nullptr;
  ZRKCmdContainer* parent_ = nullptr;
};
