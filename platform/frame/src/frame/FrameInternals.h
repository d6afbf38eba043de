// What the parts of the frame library reach of the current frame. Each answers null when no
// frame is current.
#pragma once

class ZRKCommandHeader;

namespace zrkframe {

class CommandKeeper;
class HeaderList;
class RepositoryRegistry;
class ToolbarStore;

RepositoryRegistry* CurrentRepositories();
HeaderList* CurrentHeaderList();
CommandKeeper* CurrentCommands();
ToolbarStore* CurrentToolbar();

// Raises the header state event of the frame whose header list is list (null: header is not
// listed); nothing when that frame is shutting down or nobody listens.
void AnnounceHeaderChange(const HeaderList* list, ZRKCommandHeader* header, unsigned int changes);

}  // namespace zrkframe
