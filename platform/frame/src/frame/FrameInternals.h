// What the parts of the frame library reach of the current frame. Each answers null when no
// frame is current.
#pragma once

namespace zrkframe {

class CommandKeeper;
class HeaderList;
class RepositoryRegistry;
class ToolbarStore;

RepositoryRegistry* CurrentRepositories();
HeaderList* CurrentHeaderList();
CommandKeeper* CurrentCommands();
ToolbarStore* CurrentToolbar();

}  // namespace zrkframe
