// A check header: a two-state button.
//
// A click is StartCommand, which calls the virtual SetCheck(IsChecked() ? 0 : 1, 1). SetCheck
// records the value as given (IsChecked answers it, so 2 stays 2) and, when notify is non-zero,
// then calls the virtual SetChecked() or SetUnChecked(); those of this class record 1 or 0 and
// call nothing. SetUnChecked is the last virtual operation this class declares.
#pragma once

#include "ZRKCommandHeader.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKCheckHeader : public ZRKCommandHeader {
 public:
  // The second string is the name of the check header's command class; empty for none.
  ZRKCheckHeader(const ZRKString& id, ZRKString commandClass);
  ~ZRKCheckHeader() override;

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  ZRKCommandHeader* Clone() override;
  ZRKString GetResourceFile(int level) override;
  // Toggles; answers null, as a check header starts no command of its own.
  ZRKCommand* StartCommand() override;
  ZRKCmdRep* CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog) override;

  // 1 when checked, else 0.
  virtual int IsChecked() const;
  // Records value (non-zero: checked); with notify, then calls SetChecked or SetUnChecked, which a
  // subclass overrides to act on the change.
  virtual void SetCheck(int value, int notify);
  // Marks the header checked.
  virtual void SetChecked();
  // Marks the header unchecked.
  virtual void SetUnChecked();

 protected:
  // A clone of source: not listed.
  explicit ZRKCheckHeader(ZRKCommandHeader* source);

 private:
  void RecordCheck(int value);

  int checked_ = 0;
};
