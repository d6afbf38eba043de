// What the parts of the frame library reach of the current frame. Each answers null when no
// frame is current.
#pragma once

#include <string>

class ZRKBaseUnknown;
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
// The object whose contextual menu the current frame filled last; borrowed; null when none.
ZRKBaseUnknown* CurrentMenuObject();
// Keeps object (one reference of the frame's own) as the current frame's menu object.
void KeepMenuObject(ZRKBaseUnknown* object);
// The module whose workbench the current frame is building; empty when it builds none.
std::string CurrentBuildingModule();

// Raises the header state event of the frame whose header list is list (null: header is not
// listed); nothing when that frame is shutting down or nobody listens.
void AnnounceHeaderChange(const HeaderList* list, ZRKCommandHeader* header, unsigned int changes);

}  // namespace zrkframe
