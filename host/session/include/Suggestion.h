// A hint for a name the console does not know: the known name closest to it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zrkframe::host {

// The number of single-character insertions, deletions and substitutions from a to b.
std::size_t EditDistance(const std::string& a, const std::string& b);

// What follows "unknown header ID 'X'" in a message: " ('Y' differs only in case)" for a known
// name that matches ignoring case, else " (did you mean 'Y'?)" for the closest known name within
// a third of the typed name's length (at least one edit), else nothing. The first of equally
// close names is given.
std::string Suggestion(const std::string& typed, const std::vector<std::string>& known);

}  // namespace zrkframe::host
