// Making a workbench current as the user does, from the console or the window's Workbench menu:
// the module that declares it is loaded first when no loaded module declares it.
#pragma once

#include <string>

namespace zrkframe::host {

class HostSession;

// Loads the first module on the module path whose metadata declares workbench name, when no
// loaded module declares it; nothing when none does. Throws SessionError when that module cannot
// be loaded.
void LoadModuleDeclaringWorkbench(HostSession& session, const std::string& name);

}  // namespace zrkframe::host
