// A browser check header with a class identity of its own, which names ZRKCheckHeader as its
// parent: identity queries do not see it as a ZRKTPSBrowserCheckHeader.
#pragma once

#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTolvaneExport.h"

class ZRK_TOLVANE_API ZRKTPSKeepDisplayCheckHeader : public ZRKTPSBrowserCheckHeader {
 public:
  // As ZRKTPSBrowserCheckHeader's.
  ZRKTPSKeepDisplayCheckHeader(const ZRKString& id, const ZRKString& settingKey, unsigned char defaultState,
                               unsigned int flags);
  ~ZRKTPSKeepDisplayCheckHeader() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  // A keep-display header bound to the same key, so that the clone keeps storing the choice.
  ZRKCommandHeader* Clone() override;
  ZRKString GetResourceFile(int level) override;
  const char* GetFW() override;

 private:
  explicit ZRKTPSKeepDisplayCheckHeader(ZRKCommandHeader* source);

  HRESULT AddCallBack() override;
  void OnChanged(const char* event, void* publisher, ZRKNotification* notification, void* clientData,
                 int callback) override;

  static ZRKMetaClass* meta_object;
};
