// A check button bound to one int of the settings repository "ZRKTPSCheckHdr": it shows the
// stored value, follows every modification of the repository, and writes and saves its state
// when clicked.
#pragma once

#include "ZRKCheckHeader.h"
#include "ZRKTolvaneExport.h"

class ZRKNotification;
class ZRKSettingRepository;

class ZRK_TOLVANE_API ZRKTPSBrowserCheckHeader : public ZRKCheckHeader {
 public:
  // A listed header bound to settingKey: checked as stored, or as defaultState when nothing is
  // stored; flags as ZRKTPSHdrDefines reads them.
  ZRKTPSBrowserCheckHeader(const ZRKString& id, const ZRKString& settingKey, unsigned char defaultState,
                           unsigned int flags);
  ~ZRKTPSBrowserCheckHeader() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKCommandHeader* Clone() override;
  ZRKString GetResourceFile(int level) override;
  // Always null: the click writes the setting, it starts no command.
  ZRKCommand* StartCommand() override;
  const char* GetFW() override;

 protected:
  // A clone, bound to the same key when source is a browser check header, else unbound.
  explicit ZRKTPSBrowserCheckHeader(ZRKCommandHeader* source);

  // Binds the header to its key and reads its state; E_FAIL when the repository cannot be opened.
  HRESULT Init(int defaultState);
  // What a clone of source takes over: its setting key, then the binding with default state 0.
  void BindAsCloneOf(const ZRKTPSBrowserCheckHeader& source);
  // Subscribes the header to the repository's modifications.
  virtual HRESULT AddCallBack();
  // Reads the bound value again after a modification of the repository.
  virtual void OnChanged(const char* event, void* publisher, ZRKNotification* notification, void* clientData,
                         int callback);

 private:
  static ZRKMetaClass* meta_object;

  // The frame's, which destroys it when it shuts down; a clone, or a header someone still
  // references, can live on past that (see OutlivedItsFrame).
  ZRKSettingRepository* repository_ = nullptr;
  ZRKString settingKey_;
};
