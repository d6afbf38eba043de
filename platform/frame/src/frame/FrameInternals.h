// What the parts of the frame library reach of the current frame. Each answers null when no
// frame is current.
#pragma once

#include <cstdint>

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

// The current frame's number, which no other frame of the process has or will have; 0 when no
// frame is current.
std::uint64_t CurrentFrameNumber();
// Whether the frame numbered number is alive and not shutting down.
bool FrameRuns(std::uint64_t number);

// Raises the header state event of the frame whose header list is list (null: header is not
// listed); nothing when that frame is shutting down or nobody listens.
void AnnounceHeaderChange(const HeaderList* list, ZRKCommandHeader* header, unsigned int changes);

}  // namespace zrkframe
