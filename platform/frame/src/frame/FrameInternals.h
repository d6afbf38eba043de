// What the parts of the frame library reach of the current frame. Each answers null when no
// frame is current.
#pragma once

namespace zrkframe {

class HeaderList;
class RepositoryRegistry;

RepositoryRegistry* CurrentRepositories();

}  // namespace zrkframe
