/*
 * Links a toolbar representation to the command header it stands for.
 */
#include "ZRKCmdRep.h"

#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKCmdRep, ZRKBaseUnknown)

ZRKCmdRep::ZRKCmdRep(ZRKCommandHeader* header) : header_(header) {}

ZRKCmdRep::~ZRKCmdRep() = default;
