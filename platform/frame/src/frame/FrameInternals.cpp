#include "frame/FrameInternals.h"

#include "frame/FrameImpl.h"

namespace zrkframe {

RepositoryRegistry* CurrentRepositories() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? frame->repositories.get() : nullptr;
}

HeaderList* CurrentHeaderList() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? &frame->headers : nullptr;
}

CommandKeeper* CurrentCommands() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? &frame->commands : nullptr;
}

ToolbarStore* CurrentToolbar() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? &frame->toolbar : nullptr;
}

}  // namespace zrkframe
