// Class ids for classes that are known by name only.
#pragma once

#include "ZRKGuid.h"

#include <string_view>

namespace zrkframe {

// A version-8 (custom) identifier hashed from the name: the same name gives the same id in every
// run and on every machine, and distinct names practically never collide.
GUID GuidFromName(std::string_view name);

}  // namespace zrkframe
