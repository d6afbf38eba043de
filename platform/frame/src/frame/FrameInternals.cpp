// The frame's side of what its parts reach of it.
#include "ZRKBaseUnknown.h"
#include "ZRKHeaderStateNotification.h"
#include "frame/FrameImpl.h"
#include "headers/HeaderContext.h"
#include "menus/MenuContext.h"
#include "settings/RepositoryContext.h"

#include <utility>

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

ZRKBaseUnknown* CurrentMenuObject() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? frame->menuObject : nullptr;
}

void KeepMenuObject(ZRKBaseUnknown* object) {
  auto* frame = ZRKFrameAccess::CurrentState();
  if (!frame) return;
  // The new reference is taken before the old one is dropped, so that keeping the object already
  // kept cannot destroy it in between.
  if (object) object->AddRef();
  // The field holds the new object before the old one is released, so code run by that release
  // already reads the new one.
  if (ZRKBaseUnknown* previous = std::exchange(frame->menuObject, object)) previous->Release();
}

std::string CurrentBuildingModule() {
  auto* frame = ZRKFrameAccess::CurrentState();
  return frame ? frame->workbench.BuildingModule() : std::string();
}

std::uint64_t CurrentFrameNumber() {
  auto* frame = ZRKFrameAccess::CurrentState();
  // Frames are numbered from 1, by incrementing before use, which leaves 0 free to mean no frame.
  return frame ? frame->number : 0;
}

bool FrameRuns(std::uint64_t number) {
  const auto* frame = ZRKFrameAccess::StateNumbered(number);
  // A frame stays among the live ones until the end of its Shutdown, so being found is not enough:
  // the flag, set at the start, tells the two apart.
  return frame && !frame->shutDown;
}

void AnnounceHeaderChange(const HeaderList* list, ZRKCommandHeader* header, unsigned int changes) {
  if (!list || changes == 0) return;
  // The frame is found by its list because the header may belong to a frame that is not the
  // current one.
  const auto* frame = ZRKFrameAccess::StateOwning(list);
  if (!frame || frame->shutDown) return;
  ZRKEventSubscriber* publisher = frame->headerStatePublisher;
  // Counting first spares building a notification that nobody would receive.
  if (!publisher || publisher->CountCallbacks() == 0) return;
  auto* notification = new ZRKHeaderStateNotification(header, changes);
  // Without memory for the notification the change still stands; only its news is lost.
  if (!notification) return;
  publisher->DispatchCallbacks(ZRKHeaderStateNotification::EventName(), notification);
  // Gives up the reference held since construction, once the dispatch has returned.
  notification->Release();
}

std::optional<std::string> CurrentWorkbenchName() {
  const auto* frame = ZRKFrameAccess::CurrentState();
  // A frame with only a workshop set does have a context, so it answers its workbench name, which
  // may be empty, and not nullopt.
  if (!frame || !frame->context) return std::nullopt;
  return frame->context->GetWorkbenchName().str();
}

HRESULT LoadModuleThroughFrame(const char* name) {
  ZRKFrame* frame = ZRKFrame::Current();
  return frame ? frame->LoadModule(name) : E_FAIL;
}

}  // namespace zrkframe
