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
  // A menu or toolbar item named name; persistence is kept as given. Not in any container until
  // one adds it.
  ZRKCmdAccess(const ZRKString& name, int persistence);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // The item's name.
  const ZRKString& GetName() const { return name_; }
  // The persistence given at construction.
  int GetAccessPersistence() const { return persistence_; }
  // The next item of the same container; null for the last.
  ZRKCmdAccess* GetNext() const { return next_; }
  // The container holding the item; null while in none.
  ZRKCmdContainer* GetParent() const { return parent_; }

  // The title shown; option is reserved.
  void SetTitle(const ZRKUnicodeString& title, int option);
  // Null until SetTitle.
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
