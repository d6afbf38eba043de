// The state of one frame, shared by the sources of the frame's own classes. ZRKFrameAccess
// reaches the current frame's state for the static accessors (GetContext, GetCurrentEditor ...).
#pragma once

#include "ZRKFrame.h"
#include "ZRKFrmContext.h"
#include "ZRKFrmLayout.h"
#include "ZRKRecord.h"
#include "commands/CommandKeeper.h"
#include "headers/HeaderList.h"
#include "headers/ToolbarStore.h"
#include "settings/RepositoryRegistry.h"
#include "workbenches/WorkbenchSwitch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZRKBaseUnknown;
class ZRKEventSubscriber;
class ZRKFrmEditor;

struct ZRKFrame::Impl {
  std::uint64_t number = 0;  // unique in the process: no later frame takes it again
  std::string settingsFolder;
  zrkframe::HeaderList headers;
  zrkframe::CommandKeeper commands;
  zrkframe::ToolbarStore toolbar;
  std::unique_ptr<ZRKFrmContext> context;  // null until a workbench or workshop is set
  ZRKFrmEditor* editor = nullptr;          // one reference
  std::unique_ptr<ZRKFrmLayout> layout;    // null until the first SetCurrentWindow
  std::unique_ptr<ZRKRecord> record;
  std::unique_ptr<zrkframe::RepositoryRegistry> repositories;
  std::vector<std::string> loadedModules;              // in the order of loading
  ZRKEventSubscriber* headerStatePublisher = nullptr;  // one reference
  zrkframe::WorkbenchSwitch workbench;
  ZRKBaseUnknown* menuObject = nullptr;  // one reference; the object of the menu filled last
  ZRKEventSubscriber* repositoryChangePublisher = nullptr;  // one reference
  bool shutDown = false;
};

class ZRKFrameAccess {
 public:
  // Null when no frame is current.
  static ZRKFrame::Impl* CurrentState();
  // The live frame that owns list; null when none does.
  static ZRKFrame::Impl* StateOwning(const zrkframe::HeaderList* list);
  // The live frame numbered number; null when none is.
  static ZRKFrame::Impl* StateNumbered(std::uint64_t number);
};
