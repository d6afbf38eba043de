// What headers reach of the current frame, which the frame provides: its header list, the
// commands it keeps, the toolbar it built, its header state event and its module loading. Each
// answers null (or fails) when no frame is current, so that headers depend on no part of the frame
// above them.
#pragma once

#include "ZRKTypes.h"

#include <cstdint>
#include <optional>
#include <string>

class ZRKCommandHeader;

namespace zrkframe {

class CommandKeeper;
class HeaderList;
class ToolbarStore;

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

// The module whose workbench the current frame is building; empty when it builds none.
std::string CurrentBuildingModule();
// The name of the current workbench; nullopt when the current frame has no context (or there is
// no frame).
std::optional<std::string> CurrentWorkbenchName();

// Loads a module through the current frame, which then unloads it at shutdown; E_FAIL without a
// frame.
HRESULT LoadModuleThroughFrame(const char* name);

}  // namespace zrkframe
