/*
 * A menu entry built on ZRKCmdAccess, with a class identity of its own.
 */
#include "ZRKCmdStarter.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCmdStarter, ZRKCmdAccess)

ZRKCmdStarter::ZRKCmdStarter(const ZRKString& name, int persistence) : ZRKCmdAccess(name, persistence) {}

ZRKCmdStarter::~ZRKCmdStarter() = default;
