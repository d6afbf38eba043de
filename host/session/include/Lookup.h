// Finding what an action names; each throws SessionError naming what was wrong, with a hint at
// the closest known name.
#pragma once

#include <string>

class ZRKBaseUnknown;
class ZRKCommandHeader;
class ZRKSampleAnnotatedPart;

namespace zrkframe::host {

// The newest header listed under id: "unknown header ID 'X'" otherwise.
ZRKCommandHeader& FindListedHeader(const std::string& id);
// An object of the part by name: "unknown object 'Y'" otherwise.
ZRKBaseUnknown& FindObject(const ZRKSampleAnnotatedPart& part, const std::string& name);
// A header ID for a new header: not empty.
const std::string& NewHeaderId(const std::string& id);

}  // namespace zrkframe::host
