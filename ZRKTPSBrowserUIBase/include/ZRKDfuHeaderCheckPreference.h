// A command header that behaves as a check button bound to one int named by a repository and a
// key, in a preference repository or a settings repository. A click starts the command
// "ZRKDfuCheckPreferenceCmd" of this module, which writes the new state. In the settings
// repository "ZRKDbrBrowsers" the key is per workbench: KEY_WORKBENCH.
#pragma once

#include "ZRKCommandHeader.h"
#include "ZRKTolvaneExport.h"

class ZRKNotification;
class ZRKSettingRepository;

class ZRK_TOLVANE_API ZRKDfuHeaderCheckPreference : public ZRKCommandHeader {
 public:
  // A listed header with check behaviour, checked as key holds in repository (a preference
  // repository when usePreferenceRepository, else a settings repository), defaultValue when
  // nothing is stored; flags as ZRKTPSHdrDefines reads them.
  ZRKDfuHeaderCheckPreference(const ZRKString& id, const ZRKString& repository, const ZRKString& key,
                              unsigned char usePreferenceRepository, int defaultValue, unsigned int flags);
  ~ZRKDfuHeaderCheckPreference() override;

  static const GUID& ClassId();
  static const char* ClassName();
  static ZRKMetaClass* MetaObject();
  static ZRKBaseUnknown* CreateItself();
  ZRKMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  ZRKCommandHeader* Clone() override;
  ZRKString GetResourceFile(int level) override;
  ZRKCommand* StartCommand() override;
  const char* GetFW() override;

 protected:
  // A clone, bound to the same key; a source of another class is reported and leaves it unbound.
  explicit ZRKDfuHeaderCheckPreference(ZRKCommandHeader* source);

 private:
  void OnOptionChanged(const char* event, void* publisher, ZRKNotification* notification, void* clientData,
                       int callback);
  void SetState(unsigned char checked);
  // Keeps the cookie of the new subscription to the repository's modification event.
  ZRK_TOLVANE_LOCAL void Subscribe(ZRKSettingRepository& settings);

  static ZRKMetaClass* meta_object;

  ZRKString repositoryName_;
  ZRKString key_;
  int subscription_ = 0;
};

// The factory behind the dictionary entry "ZRKDfuCheckPreferenceCmd"; null when the allocation
// fails.
extern "C" ZRK_TOLVANE_API ZRKCommand* fctCreateZRKDfuCheckPreferenceCmd();
