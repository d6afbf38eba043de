/*
 * A notification built around one description of a repository change; its event name is fixed,
 * whatever the description holds.
 */
#include "ZRKRepositoryChangeNotification.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKRepositoryChangeNotification, ZRKNotification)

ZRKRepositoryChangeNotification::ZRKRepositoryChangeNotification(const Description& description)
    : description_(description) {}

ZRKRepositoryChangeNotification::~ZRKRepositoryChangeNotification() = default;

ZRKCallbackEvent ZRKRepositoryChangeNotification::EventName() { return "ZRKRepositoryChanged"; }
