/*
 * Gives the base of the notifications its class identity, construction and destruction.
 */
#include "ZRKNotification.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKNotification, ZRKBaseUnknown)

ZRKNotification::ZRKNotification() = default;

ZRKNotification::~ZRKNotification() = default;
