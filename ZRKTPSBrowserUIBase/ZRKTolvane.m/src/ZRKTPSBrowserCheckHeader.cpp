#include "ZRKTPSBrowserCheckHeader.h"

#include "HeaderFrame.h"
#include "ZRKSettingBinding.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSHdrDefines.h"

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSBrowserCheckHeader, ZRKCheckHeader, "ZRKNull", "ZRKTPSHeader")

namespace {

constexpr const char* kCheckHeaderRepository = "ZRKTPSCheckHdr";

// The header writes only 0 and 1, but reads any nonzero value as checked.
int AsCheckState(int value) { return value ? 1 : 0; }

}  // namespace

ZRKTPSBrowserCheckHeader::ZRKTPSBrowserCheckHeader(const ZRKString& id, const ZRKString& settingKey,
                                                   unsigned char defaultState, unsigned int flags)
    : ZRKCheckHeader(id, ZRKString()), settingKey_(settingKey) {
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);
  Init(defaultState);
}

ZRKTPSBrowserCheckHeader::ZRKTPSBrowserCheckHeader(ZRKCommandHeader* source) : ZRKCheckHeader(source) {
  // A source of another kind has no key to take over: the clone stays unbound.
  if (auto* browserSource = ZRKSysDynamicCast<ZRKTPSBrowserCheckHeader>(source)) {
    BindAsCloneOf(*browserSource);
  }
}

ZRKTPSBrowserCheckHeader::~ZRKTPSBrowserCheckHeader() {
  // Also with a null or destroyed repository: the call uses the pointer only to name the
  // publisher.
  RemoveSubscriberCallbacks(repository_);
  repository_ = nullptr;
}

void ZRKTPSBrowserCheckHeader::BindAsCloneOf(const ZRKTPSBrowserCheckHeader& source) {
  settingKey_ = source.settingKey_;
  Init(0);
}

HRESULT ZRKTPSBrowserCheckHeader::Init(int defaultState) {
  repository_ = ZRKSettingRepository::GetRepository(kCheckHeaderRepository, 0, ZRKSettingReadWrite, nullptr);
  if (!repository_) return E_FAIL;
  AddCallBack();
  DeclareSettingBinding(
      {kCheckHeaderRepository, false, settingKey_.str(), false, AsCheckState(defaultState), true});
  int value = AsCheckState(defaultState);
  repository_->ReadSetting(settingKey_.CastToCharPtr(), &value, 1);
  repository_->Commit(1);
  SetCheck(AsCheckState(value), 0);
  return S_OK;
}

HRESULT ZRKTPSBrowserCheckHeader::AddCallBack() {
  AddCallback(repository_, ZRKSettingRepository::Repository_Modified(),
              static_cast<ZRKSubscriberMethod>(&ZRKTPSBrowserCheckHeader::OnChanged), nullptr);
  return S_OK;
}

void ZRKTPSBrowserCheckHeader::OnChanged(const char*, void*, ZRKNotification*, void*, int) {
  if (!repository_) return;
  int value = 0;
  repository_->ReadSetting(settingKey_.CastToCharPtr(), &value, 1);
  SetCheck(AsCheckState(value), 0);
}

ZRKCommand* ZRKTPSBrowserCheckHeader::StartCommand() {
  // The frame's check behaviour toggles first; the state it leaves is the user's choice.
  ZRKCheckHeader::StartCommand();
  // The repository went with the frame that gave it; a header kept past that frame writes
  // nowhere, also once a new frame runs, as it is bound to none of that frame's repositories.
  if (repository_ && OutlivedItsFrame()) repository_ = nullptr;
  if (repository_) {
    const int value = AsCheckState(IsChecked());
    repository_->WriteSetting(settingKey_.CastToCharPtr(), &value, 1, 0);
    repository_->SaveRepository(nullptr);
  }
  return nullptr;
}

ZRKCommandHeader* ZRKTPSBrowserCheckHeader::Clone() { return new ZRKTPSBrowserCheckHeader(this); }
