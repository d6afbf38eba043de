/*
 * Carries a header and a value telling what changed about it to the subscribers of one event,
 * whose name EventName supplies.
 */
#include "ZRKHeaderStateNotification.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKHeaderStateNotification, ZRKNotification)

ZRKHeaderStateNotification::ZRKHeaderStateNotification(ZRKCommandHeader* header, unsigned int changes)
    : header_(header), changes_(changes) {}

ZRKHeaderStateNotification::~ZRKHeaderStateNotification() = default;

ZRKCallbackEvent ZRKHeaderStateNotification::EventName() { return "ZRKHeaderStateChanged"; }
