#include "WorkbenchSwitching.h"

#include "HostSession.h"
#include "ModuleCatalogue.h"

#include "ZRKModuleLoader.h"
#include "ZRKWorkbench.h"

namespace zrkframe::host {

void LoadModuleDeclaringWorkbench(HostSession& session, const std::string& name) {
  if (ZRKWorkbenches::IsDeclared(name.c_str())) return;
  const std::string module = ModuleDeclaringWorkbench(name);
  if (!module.empty() && !ZRKModuleLoader::IsLoaded(module.c_str())) session.LoadModule(module.c_str());
}

}  // namespace zrkframe::host
