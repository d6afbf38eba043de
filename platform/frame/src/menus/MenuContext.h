// What menus reach of the current frame, which the frame provides: the object whose contextual
// menu it filled last.
#pragma once

class ZRKBaseUnknown;

namespace zrkframe {

// Borrowed; null when no frame is current or none was filled.
ZRKBaseUnknown* CurrentMenuObject();
// Keeps object (one reference of the frame's own) as the current frame's menu object.
void KeepMenuObject(ZRKBaseUnknown* object);

}  // namespace zrkframe
