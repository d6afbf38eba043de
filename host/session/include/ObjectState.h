// What the annotation browser shows of the sample part's objects: each one's state and which one
// is the editor's current object.
#pragma once

#include <string>

class ZRKBaseUnknown;

namespace zrkframe::host {

// "display enabled" or "display disabled" for a set, "clipping on" or "clipping off" for a
// capture, empty for any other object.
std::string ObjectState(ZRKBaseUnknown& object);

// The object at the end of the current editor's path; null without an editor or a path.
const ZRKBaseUnknown* CurrentObject();

}  // namespace zrkframe::host
