/*
 * Ties a check button to the navigation add-in command: checking writes a preference of 1 and
 * makes the command's headers available, unchecking writes 0, makes them unavailable and drops the
 * command. The held command_ is the memory between the two, so a repeated check normally stops
 * early and an uncheck without a command leaves the headers alone.
 */
#include "ZRKTPSNavAddinCheckHeader.h"

#include "HeaderFrame.h"
#include "ZRKGWMSetVisuStateMngtSingl.h"
#include "ZRKSysLog.h"
#include "ZRKTPSHdrDefines.h"
#include "ZRKTPSNavAddinCmd.h"

ZRKTPS_IMPLEMENT_HEADER_FRAME(ZRKTPSNavAddinCheckHeader, ZRKCheckHeader, "ZRKNull", "ZRKTPSHeader")

ZRKTPSNavAddinCheckHeader::ZRKTPSNavAddinCheckHeader(const ZRKString& id, const ZRKString& commandClass,
                                                     unsigned int flags)
    : ZRKCheckHeader(id, commandClass) {
  ZRKTPSHdrDefines::SetBasicModesOnHeader(this, flags);
}

// Only the reference goes: the add-in's headers keep the availability they have.
ZRKTPSNavAddinCheckHeader::~ZRKTPSNavAddinCheckHeader() = default;

void ZRKTPSNavAddinCheckHeader::SetChecked() {
  ZRKCheckHeader::SetChecked();
  if (ZRKGWMSetVisuStateMngtSingl* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt()) {
    manager->WriteShowHidePreference(1);
    unsigned int headerMode = 0;
    manager->GetHeaderMode(headerMode);
    // Mode 0, which is also the value when the manager sets none, drops a held command, so that a
    // new one makes the headers available again.
    if (headerMode == 0) command_.Clear();
  }
  if (command_) return;

  command_ = ZRKInterfaceHandle<ZRKTPSNavAddinCmd>::Adopt(new ZRKTPSNavAddinCmd);
  if (!command_) {
    // The button stays checked, so the next check tries again.
    ZRKSysLogError(
        "ZRKTPSNavAddinCheckHeader: the navigation add-in command could not be allocated; "
        "its headers stay as they are\n");
    return;
  }
  command_->PutHeadersAvailable();
}

void ZRKTPSNavAddinCheckHeader::SetUnChecked() {
  ZRKCheckHeader::SetUnChecked();
  if (ZRKGWMSetVisuStateMngtSingl* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt()) {
    manager->WriteShowHidePreference(0);
  }
  if (command_) {
    command_->PutHeadersUnavailable();
    command_.Clear();
  }
}
