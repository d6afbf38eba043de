// What a user is told when a reset, an import or a restore changes a key that a bound header
// reads only once, when it is made (a header bound to a preference repository): that header
// goes on showing the state it showed, and shows the new value from the next start. Nothing is
// said of a header that shows the new value already, or of one that follows the repository.
#pragma once

#include "KnownRepositories.h"

#include <string>
#include <vector>

namespace zrkframe::host {

struct KeyChange;

// One note per header of the current frame, bound to a key of changes, that reads it once and
// will show another state after the next start than it shows now.
std::vector<std::string> ReadOnceNotes(const RepositoryName& repository,
                                       const std::vector<KeyChange>& changes);

}  // namespace zrkframe::host
