// Who made a temporary file: a process id and the moment that process started, so that a
// writer's temporaries can be told from those of a writer that died, even once its process id
// has passed to another process.
#pragma once

#include <string>
#include <string_view>

namespace zrkframe {

// "<pid>.<start>" for this process: what its temporaries carry after ".tmp.".
const std::string& ThisWriter();
// Whether the writer that identity names (as ThisWriter gives it, or a bare process id) may still
// be running: true whenever that cannot be ruled out. False for what names no writer.
bool MayBeRunning(std::string_view identity);
// Whether identity is one that ThisWriter or an older writer gives.
bool IsWriterIdentity(std::string_view identity);

}  // namespace zrkframe
