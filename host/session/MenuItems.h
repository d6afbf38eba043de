// A filled menu as a list of items in tree order, each with its depth: what a host shows of a
// contextual menu without walking the frame's containers itself.
#pragma once

#include "Effect.h"

#include <vector>

class ZRKCmdContainer;

namespace zrkframe::host {

std::vector<MenuItem> MenuItems(const ZRKCmdContainer& menu);

}  // namespace zrkframe::host
