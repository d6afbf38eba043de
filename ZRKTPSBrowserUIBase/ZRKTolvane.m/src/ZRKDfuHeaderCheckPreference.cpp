// The preference check header and the one-shot command its click starts. The command's dictionary
// entry is made by EnterCheckPreferenceCommand, which ModuleRegistrations.cpp calls first at load.
#include "ZRKDfuHeaderCheckPreference.h"

#include "ModuleEntries.h"

#include "Assertion.h"
#include "HeaderFrame.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCommand.h"
#include "ZRKDictionary.h"
#include "ZRKFrmContext.h"
#include "ZRKOmxSmartReference.h"
#include "ZRKRecord.h"
#include "ZRKSettingBinding.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"
#include "ZRKTPSHdrDefines.h"

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKDfuHeaderCheckPreference, ZRKCommandHeader, "ZRKnull",
                              "ZRKDfuHeaderCheckPreference")

namespace {

using zrktolvane::ReportConditionAssertion;
using zrktolvane::ReportPointerAssertion;

constexpr const char* kSourceFile = "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKDfuHeaderCheckPreference";

constexpr const char* kUsePrefRepArgument = "ZRKDfuHeaderCheckPreference_UsePrefRep";
constexpr const char* kRepositoryArgument = "ZRKDfuHeaderCheckPreference_Repository";
constexpr const char* kKeyArgument = "ZRKDfuHeaderCheckPreference_Key";
constexpr const char* kCheckStateArgument = "ZRKAfrCheckState";

constexpr const char* kCommandClass = "ZRKDfuCheckPreferenceCmd";

// The browsers' repository keeps one value per workbench under the same key.
constexpr const char* kPerWorkbenchRepository = "ZRKDbrBrowsers";

// Null, reported from line, when the frame has no such settings repository.
ZRKSettingRepository* FindSettingsOrReport(const ZRKString& repositoryName, int line) {
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository(repositoryName.CastToCharPtr(), 0, ZRKSettingReadWrite, nullptr);
  if (!settings) ReportPointerAssertion(kSourceFile, line);
  return settings;
}

// The key under which a settings repository holds the value: key_WORKBENCH in the browsers'
// repository, the key itself elsewhere. False, reported, when the workbench is needed and there
// is no frame context.
bool FormEffectiveKey(const ZRKString& repositoryName, const ZRKString& key, ZRKString& effectiveKey) {
  effectiveKey = key;
  if (repositoryName != kPerWorkbenchRepository) return true;
  ZRKFrmContext* context = ZRKFrmContext::GetContext();
  if (!context) {
    ReportPointerAssertion(kSourceFile, __LINE__);
    return false;
  }
  effectiveKey = key + "_" + context->GetWorkbenchName();
  return true;
}

bool RecordIsCapturingOrReplaying() {
  ZRKRecord* record = ZRKRecord::GetMain();
  return record && (record->IsCapture() || record->IsReplay());
}

// The argument set takes a reference of its own on the value; a box that could not be allocated
// leaves the argument out.
void SetBoxedArgument(ZRKAfrCommandHeaderArgs& arguments, const char* id, ZRKBaseUnknown* boxed) {
  const auto held = ZRKInterfaceHandle<ZRKBaseUnknown>::Adopt(boxed);
  if (held) arguments.Set(id, held.Get(), ZRKAfrArgumentReplace);
}

}  // namespace

ZRKDfuHeaderCheckPreference::ZRKDfuHeaderCheckPreference(const ZRKString& id, const ZRKString& repository,
                                                         const ZRKString& key,
                                                         unsigned char usePreferenceRepository,
                                                         int defaultValue, unsigned int flags)
    : ZRKCommandHeader(id, "ZRKTolvane", kCommandClass, nullptr, 1), repositoryName_(repository), key_(key) {
  SetBehavior(ZRKAfrHeaderCheck);
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);
  int value = defaultValue;
  if (usePreferenceRepository) {
    ZRKSysPreferenceRepository* preferences =
        ZRKSysPreferenceRepository::GetPreferenceRepository(repositoryName_.CastToCharPtr());
    if (!preferences) {
      ReportPointerAssertion(kSourceFile, __LINE__);
      return;
    }
    if (preferences->ReadPreference(key_.CastToCharPtr(), &value, 1) != 1) {
      ReportConditionAssertion(kSourceFile, __LINE__);
    }
    DeclareSettingBinding({repositoryName_.str(), true, key_.str(), false, defaultValue, false});
  } else {
    // Capture and replay must not depend on what a user once chose: they start from unchecked.
    if (repositoryName_ == kPerWorkbenchRepository && RecordIsCapturingOrReplaying()) value = 0;
    ZRKString effectiveKey;
    if (!FormEffectiveKey(repositoryName_, key_, effectiveKey)) return;
    ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__);
    if (!settings) return;
    settings->ReadSetting(effectiveKey.CastToCharPtr(), &value, 1);
    Subscribe(*settings);
    DeclareSettingBinding({repositoryName_.str(), false, key_.str(),
                           repositoryName_ == kPerWorkbenchRepository, defaultValue, true});
  }
  if (const auto arguments = ZRKInterfaceHandle<ZRKAfrCommandHeaderArgs>::Adopt(GetArgs())) {
    SetBoxedArgument(*arguments.Get(), kUsePrefRepArgument,
                     new ZRKBoxingOfint(usePreferenceRepository ? 1 : 0));
    SetBoxedArgument(*arguments.Get(), kRepositoryArgument, new ZRKBoxingOfZRKString(repositoryName_));
    SetBoxedArgument(*arguments.Get(), kKeyArgument, new ZRKBoxingOfZRKString(key_));
  }
  SetState(value ? 1 : 0);
}

ZRKDfuHeaderCheckPreference::ZRKDfuHeaderCheckPreference(ZRKCommandHeader* source)
    : ZRKCommandHeader(source) {
  auto* preferenceSource = ZRKSysDynamicCast<ZRKDfuHeaderCheckPreference>(source);
  if (!preferenceSource) {
    ReportPointerAssertion(kSourceFile, __LINE__);
    return;
  }
  repositoryName_ = preferenceSource->repositoryName_;
  key_ = preferenceSource->key_;
  // The clone writes where its source writes, and follows as its source follows.
  const ZRKSettingBinding* binding = preferenceSource->GetSettingBinding();
  if (!preferenceSource->subscription_) {
    if (binding) DeclareSettingBinding(*binding);
    return;
  }
  if (ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__)) {
    Subscribe(*settings);
    if (binding) DeclareSettingBinding(*binding);
  }
}

ZRKDfuHeaderCheckPreference::~ZRKDfuHeaderCheckPreference() {
  if (!subscription_) return;
  if (ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__)) {
    RemoveCallback(settings, subscription_);
  }
}

ZRKCommandHeader* ZRKDfuHeaderCheckPreference::Clone() { return new ZRKDfuHeaderCheckPreference(this); }

// The command's own write must not come back as a notification while it runs, so the
// subscription is lifted around the start and taken anew afterwards.
ZRKCommand* ZRKDfuHeaderCheckPreference::StartCommand() {
  if (subscription_) {
    ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__);
    if (!settings) return nullptr;
    RemoveCallback(settings, subscription_);
  }
  ZRKCommand* command = ZRKCommandHeader::StartCommand();
  if (subscription_) {
    ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__);
    if (settings) Subscribe(*settings);
  }
  return command;
}

void ZRKDfuHeaderCheckPreference::Subscribe(ZRKSettingRepository& settings) {
  subscription_ =
      AddCallback(&settings, ZRKSettingRepository::Repository_Modified(),
                  static_cast<ZRKSubscriberMethod>(&ZRKDfuHeaderCheckPreference::OnOptionChanged), nullptr);
}

void ZRKDfuHeaderCheckPreference::OnOptionChanged(const char*, void*, ZRKNotification*, void*, int) {
  if (subscription_ <= 0) {
    ReportConditionAssertion(kSourceFile, __LINE__);
    return;
  }
  ZRKString effectiveKey;
  if (!FormEffectiveKey(repositoryName_, key_, effectiveKey)) return;
  ZRKSettingRepository* settings = FindSettingsOrReport(repositoryName_, __LINE__);
  if (!settings) return;
  int value = 0;
  settings->ReadSetting(effectiveKey.CastToCharPtr(), &value, 1);
  SetState(value ? 1 : 0);
}

void ZRKDfuHeaderCheckPreference::SetState(unsigned char checked) {
  switch (GetCmdState()) {
    case ZRKAfrCommandChecked:
      if (!checked) SetCmdState(ZRKAfrCommandUnchecked);
      return;
    case ZRKAfrCommandUnchecked:
      if (checked) SetCmdState(ZRKAfrCommandChecked);
      return;
    default: ReportConditionAssertion(kSourceFile, __LINE__);
  }
}

// All the work of the command runs in its constructor, inside the header's StartCommand; the
// frame destroys it afterwards. It keeps the identity of ZRKCommand.
class ZRKDfuCheckPreferenceCmd : public ZRKCommand {
 public:
  ZRKDfuCheckPreferenceCmd();

 protected:
  ~ZRKDfuCheckPreferenceCmd() override = default;
};

namespace {

// What the arguments of the starting header ask the command to write; -1 and empty mean absent.
struct CheckPreferenceRequest {
  int useFlag = -1;
  ZRKString repositoryName;
  ZRKString key;
  int checkState = -1;

  bool IsComplete() const {
    return checkState != -1 && useFlag != -1 && repositoryName.GetLengthInChar() && key.GetLengthInChar();
  }
};

// A repeated argument leaves the value of its last occurrence.
void ReadRequest(ZRKAfrCommandHeaderArgsIterator& iterator, CheckPreferenceRequest& request) {
  for (HRESULT delivered = iterator.First(); delivered >= 0; delivered = iterator.Next()) {
    const ZRKString id = iterator.GetID();
    ZRKBaseUnknown* value = iterator.GetValue();
    if (id == kUsePrefRepArgument) {
      ZRKBoxingOfint::Unbox(value, request.useFlag);
    } else if (id == kRepositoryArgument) {
      ZRKBoxingOfZRKString::Unbox(value, request.repositoryName);
    } else if (id == kKeyArgument) {
      ZRKBoxingOfZRKString::Unbox(value, request.key);
    } else if (id == kCheckStateArgument) {
      ZRKBoxingOfint::Unbox(value, request.checkState);
    }
  }
}

// The check state goes in as the frame supplied it, not folded to 0 or 1.
void WritePreference(const CheckPreferenceRequest& request) {
  ZRKSysPreferenceRepository* preferences =
      ZRKSysPreferenceRepository::GetPreferenceRepository(request.repositoryName.CastToCharPtr());
  if (!preferences) {
    ReportPointerAssertion(kSourceFile, __LINE__);
    return;
  }
  preferences->WritePreference(request.key.CastToCharPtr(), &request.checkState, 1);
  preferences->SaveRepository(nullptr);
}

void WriteSetting(const CheckPreferenceRequest& request) {
  ZRKString effectiveKey;
  if (!FormEffectiveKey(request.repositoryName, request.key, effectiveKey)) return;
  ZRKSettingRepository* settings = FindSettingsOrReport(request.repositoryName, __LINE__);
  if (!settings) return;
  settings->WriteSetting(effectiveKey.CastToCharPtr(), &request.checkState, 1, 0);
  settings->SaveRepository(nullptr);
}

}  // namespace

ZRKDfuCheckPreferenceCmd::ZRKDfuCheckPreferenceCmd() : ZRKCommand(kCommandClass, ZRKCommandOneShot) {
  // Asked before anything can fail, so that every path below leaves the command to the frame.
  RequestDelayedDestruction();
  ZRKAfrCommandHeaderArgs* arguments = ZRKAfrGetArguments();
  ZRKAfrCommandHeaderArgsIterator* iterator = arguments ? arguments->CreateIterator() : nullptr;
  if (!iterator) {
    ReportPointerAssertion(kSourceFile, __LINE__);
    return;
  }
  ZRKOmxSmartReference iteratorReference(iterator, ZRKOmxAdopt);
  CheckPreferenceRequest request;
  ReadRequest(*iterator, request);
  if (!request.IsComplete()) {
    ReportConditionAssertion(kSourceFile, __LINE__);
    return;
  }
  if (request.useFlag) {
    WritePreference(request);
  } else {
    WriteSetting(request);
  }
}

ZRKCommand* fctCreateZRKDfuCheckPreferenceCmd() { return new ZRKDfuCheckPreferenceCmd(); }

void zrktolvane::EnterCheckPreferenceCommand() {
  ZRKFillDictionary(kCommandClass, fctCreateZRKDfuCheckPreferenceCmd);
}
