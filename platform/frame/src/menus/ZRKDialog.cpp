/*
 * Keeps a dialog's name under its own frame class identity.
 */
#include "ZRKDialog.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKDialog, ZRKBaseUnknown)

ZRKDialog::ZRKDialog(const ZRKString& name) : name_(name) {}

ZRKDialog::~ZRKDialog() = default;
