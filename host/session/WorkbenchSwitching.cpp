#include "WorkbenchSwitching.h"

#include "ConsoleError.h"
#include "HostSession.h"
#include "ModuleCatalogue.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKFrmContext.h"
#include "ZRKModuleLoader.h"
#include "ZRKWorkbench.h"

namespace zrkframe::host {

namespace {

std::string DeclaringModule(const std::string& name) {
  for (const ZRKWorkbenches::Declared& declared : ZRKWorkbenches::All())
    if (declared.name == name) return declared.module;
  return {};
}

}  // namespace

WorkbenchSwitch MakeWorkbenchCurrent(HostSession& session, const std::string& name) {
  WorkbenchSwitch result;
  if (!ZRKWorkbenches::IsDeclared(name.c_str())) {
    const std::string module = ModuleDeclaringWorkbench(name);
    if (!module.empty() && !ZRKModuleLoader::IsLoaded(module.c_str())) {
      session.LoadModule(module.c_str());
      result.loadedModule = module;
    }
  }
  ZRKFrame& frame = session.Frame();
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  const bool current = context && context->GetWorkbenchName().str() == name;
  result.headersGone = current ? 0 : frame.WorkbenchHeaders().size();
  frame.SetWorkbench(name.c_str());
  for (ZRKCommandHeader* header : frame.WorkbenchHeaders()) result.headersBuilt.push_back(header->GetID().str());
  result.declaringModule = DeclaringModule(name);
  return result;
}

}  // namespace zrkframe::host
