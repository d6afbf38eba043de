/*
 * Switches the add-in's headers in the current frame on or off and keeps the session's counts of
 * these calls and of live commands. Both public calls count first and then run the same helper.
 */
#include "ZRKTPSNavAddinCmd.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "objects/AnnotationMetaClass.h"
#include "session/SessionState.h"

#include <string_view>

namespace {

constexpr std::string_view kNavAddinHeaderPrefix = "ZRKTPSNavAddin";
constexpr ZRKFrmAvailabilityMode kNavAddinModes[] = {ZRKFrmAvailabilityMode4, ZRKFrmAvailabilityMode8,
                                                     ZRKFrmAvailabilityMode16, ZRKFrmAvailabilityMode32};

HRESULT SetNavAddinHeadersState(ZRKFrmState state) {
  auto* frame = ZRKFrame::Current();
  // Without a current frame the call fails, although its caller has already counted it.
  if (!frame) return E_FAIL;
  for (auto* header : frame->Headers()) {
    // Picks headers by the start of their identifier, so one named "ZRKTPSNavAddinCmd" is included
    // too. Finding no such header still gives S_OK.
    if (!header->GetID().str().starts_with(kNavAddinHeaderPrefix)) continue;
    // The state is set for each listed mode separately; other modes keep what they had.
    for (const auto mode : kNavAddinModes) header->SetAvailability(mode, state);
  }
  return S_OK;
}

}  // namespace

ZRKTPSNavAddinCmd::ZRKTPSNavAddinCmd() : ZRKTPSCmdBrowser("ZRKTPSNavAddinCmd") {
  ++zrkannotation::LiveNavAddinCommandCount();
}

ZRKTPSNavAddinCmd::~ZRKTPSNavAddinCmd() { --zrkannotation::LiveNavAddinCommandCount(); }

ZRKMetaClass* ZRKTPSNavAddinCmd::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* ZRKTPSNavAddinCmd::MetaObject() {
  return zrkannotation::AnnotationMetaClass("ZRKTPSNavAddinCmd", ZRKTPSCmdBrowser::MetaObject());
}

HRESULT ZRKTPSNavAddinCmd::PutHeadersAvailable() {
  ++zrkannotation::Session().putHeadersAvailableCalls;
  return SetNavAddinHeadersState(ZRKFrmAvailable);
}

HRESULT ZRKTPSNavAddinCmd::PutHeadersUnavailable() {
  ++zrkannotation::Session().putHeadersUnavailableCalls;
  return SetNavAddinHeadersState(ZRKFrmUnavailable);
}
