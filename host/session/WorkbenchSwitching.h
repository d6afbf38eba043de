// Making a workbench current as the user does, from the console or the window's Workbench menu:
// the module that declares it is loaded first when no loaded module declares it.
#pragma once

#include <string>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe::host {

class HostSession;

struct WorkbenchSwitch {
  std::string loadedModule;      // loaded for the workbench; empty when none was
  std::string declaringModule;   // of the workbench made current; empty when it is no module's
  std::size_t headersGone = 0;   // the headers the previous workbench had built
  std::vector<std::string> headersBuilt;  // their IDs, in the order built
};

// Throws ConsoleError when the module that declares it cannot be loaded.
WorkbenchSwitch MakeWorkbenchCurrent(HostSession& session, const std::string& name);

}  // namespace zrkframe::host
