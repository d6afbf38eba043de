// The listing of the modules on the module path, one line each, as `zrkframe modules` and the
// console's `modules` print it.
#pragma once

#include <ostream>

namespace zrkframe::host {

// "ID VERSION workbenches: A, B" for each listed module, its title in the message language
// after a tab; a module whose metadata cannot be read gets its reason instead.
void PrintModuleListing(std::ostream& out);

}  // namespace zrkframe::host
