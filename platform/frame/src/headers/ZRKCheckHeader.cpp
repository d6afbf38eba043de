/*
 * A header that toggles a check state in place of starting a command. Changes pass through
 * RecordCheck, which announces only a real change of value. The state in checked_ is separate from
 * the base header's cmdState.
 */
#include "ZRKCheckHeader.h"

#include "ZRKHeaderStateNotification.h"
#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCheckHeader, ZRKCommandHeader)

ZRKCheckHeader::ZRKCheckHeader(const ZRKString& id, ZRKString commandClass)
    : ZRKCommandHeader(id, "", commandClass, nullptr, 1) {}

ZRKCheckHeader::ZRKCheckHeader(ZRKCommandHeader* source) : ZRKCommandHeader(source) {
  // A source that is not a check header has no check state to copy, so checked_ keeps its initial
  // value.
  if (auto* checkSource = dynamic_cast<ZRKCheckHeader*>(source)) checked_ = checkSource->checked_;
}

ZRKCheckHeader::~ZRKCheckHeader() = default;

ZRKCommandHeader* ZRKCheckHeader::Clone() { return new ZRKCheckHeader(this); }

ZRKString ZRKCheckHeader::GetResourceFile(int /*level*/) { return "ZRKCheckHeader"; }

ZRKCommand* ZRKCheckHeader::StartCommand() {
  SetCheck(IsChecked() ? 0 : 1, 1);
  // The toggle is the whole action, so no command object exists to return.
  return nullptr;
}

ZRKCmdRep* ZRKCheckHeader::CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog) {
  return ZRKCommandHeader::CreateToolbarRep(starter, dialog);
}

int ZRKCheckHeader::IsChecked() const { return checked_; }

void ZRKCheckHeader::RecordCheck(int value) {
  if (checked_ == value) return;
  checked_ = value;
  AnnounceChange(ZRKHeaderCheckStateChanged);
}

void ZRKCheckHeader::SetCheck(int value, int notify) {
  // Recording comes first, so for 0 or 1 the RecordCheck inside SetChecked or SetUnChecked finds
  // no change and announces nothing twice.
  RecordCheck(value);
  if (!notify) return;
  if (value)
    SetChecked();
  else
    SetUnChecked();
}

void ZRKCheckHeader::SetChecked() { RecordCheck(1); }

void ZRKCheckHeader::SetUnChecked() { RecordCheck(0); }
