// What repositories reach of the current frame, which the frame provides: its registry of
// repositories; null when no frame is current (or it is shut down).
#pragma once

namespace zrkframe {

class RepositoryRegistry;

RepositoryRegistry* CurrentRepositories();

}  // namespace zrkframe
