/*
 * Holds a menu entry's name, persistence and title; ZRKCmdContainer links such entries through
 * their parent_ and next_ fields.
 */
#include "ZRKCmdAccess.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCmdAccess, ZRKBaseUnknown)

ZRKCmdAccess::ZRKCmdAccess(const ZRKString& name, int persistence) : name_(name), persistence_(persistence) {}

ZRKCmdAccess::~ZRKCmdAccess() = default;

void ZRKCmdAccess::SetTitle(const ZRKUnicodeString& title, int /*option*/) { title_ = title; }
