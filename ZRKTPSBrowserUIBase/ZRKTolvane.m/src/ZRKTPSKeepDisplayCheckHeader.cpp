#include "ZRKTPSKeepDisplayCheckHeader.h"

#include "HeaderFrame.h"

// Its meta-class descends from ZRKCheckHeader's, not from the browser check header's it is built on,
// and its resource files follow the meta-class.
// NOLINTNEXTLINE(bugprone-parent-virtual-call)
ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSKeepDisplayCheckHeader, ZRKCheckHeader, "ZRKNull", "ZRKTPSHeader")

ZRKTPSKeepDisplayCheckHeader::ZRKTPSKeepDisplayCheckHeader(const ZRKString& id, const ZRKString& settingKey,
                                                           unsigned char defaultState, unsigned int flags)
    : ZRKTPSBrowserCheckHeader(id, settingKey, defaultState, flags) {}

// The identity of this class does not descend from ZRKTPSBrowserCheckHeader, so the base clone
// constructor leaves a keep-display source's key behind; the key is taken over here instead.
ZRKTPSKeepDisplayCheckHeader::ZRKTPSKeepDisplayCheckHeader(ZRKCommandHeader* source)
    : ZRKTPSBrowserCheckHeader(source) {
  if (auto* keepDisplaySource = ZRKSysDynamicCast<ZRKTPSKeepDisplayCheckHeader>(source)) {
    BindAsCloneOf(*keepDisplaySource);
  }
}

ZRKTPSKeepDisplayCheckHeader::~ZRKTPSKeepDisplayCheckHeader() = default;

ZRKCommandHeader* ZRKTPSKeepDisplayCheckHeader::Clone() { return new ZRKTPSKeepDisplayCheckHeader(this); }

HRESULT ZRKTPSKeepDisplayCheckHeader::AddCallBack() { return ZRKTPSBrowserCheckHeader::AddCallBack(); }

void ZRKTPSKeepDisplayCheckHeader::OnChanged(const char* event, void* publisher,
                                             ZRKNotification* notification, void* clientData, int callback) {
  ZRKTPSBrowserCheckHeader::OnChanged(event, publisher, notification, clientData, callback);
}
