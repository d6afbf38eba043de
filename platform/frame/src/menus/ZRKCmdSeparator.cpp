/*
 * A menu entry that takes its name and persistence handling from ZRKCmdAccess unchanged.
 */
#include "ZRKCmdSeparator.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCmdSeparator, ZRKCmdAccess)

ZRKCmdSeparator::ZRKCmdSeparator(const ZRKString& name, int persistence) : ZRKCmdAccess(name, persistence) {}

ZRKCmdSeparator::~ZRKCmdSeparator() = default;
