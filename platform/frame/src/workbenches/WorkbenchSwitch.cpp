#include "workbenches/WorkbenchSwitch.h"

#include "ZRKCommandHeader.h"
#include "ZRKSysLog.h"
#include "headers/HeaderList.h"
#include "text/LogLine.h"
#include "workbenches/WorkbenchRegistry.h"

#include <algorithm>
#include <exception>

namespace zrkframe {

namespace {

struct BuiltWorkbench {
  std::string module;
  std::string name;
};

// Never destroyed: a frame destroyed during static destruction still retires its workbench.
std::vector<BuiltWorkbench>& BuiltWorkbenches() {
  static auto* built = new std::vector<BuiltWorkbench>;
  return *built;
}

void Forget(const std::string& module, const std::string& name) {
  auto& built = BuiltWorkbenches();
  auto found = std::find_if(built.begin(), built.end(), [&](const BuiltWorkbench& workbench) {
    return workbench.module == module && workbench.name == name;
  });
  if (found != built.end()) built.erase(found);
}

std::string Describe(const std::string& name, const std::string& module) {
  return "workbench \"" + EscapeControlBytes(name) + "\"" +
         (module.empty() ? std::string() : " of module \"" + module + "\"");
}

// A module's fault never takes the host down: what a step throws ends the step, is logged and
// goes no further.
bool RunStep(ZRKWorkbenchStep step, const char* what, const std::string& name, const std::string& module) {
  std::string reason;
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
    reason = "an exception that is no std::exception";
  }
  ZRKSysLogError(("ZRKFrame: " + Describe(name, module) + ": its " + what +
                  " step threw: " + EscapeControlBytes(reason) + "\n")
                     .c_str());
  return false;
}

}  // namespace

void WorkbenchSwitch::MakeCurrent(const std::string& name, HeaderList& headers) {
  if (!name_.empty() && name_ == name) return;
  Retire(headers);
  const WorkbenchDeclaration* declaration = FindWorkbench(name);
  if (!declaration) return;
  name_ = name;
  module_ = declaration->declared.module;
  retire_ = declaration->retire;
  BuiltWorkbenches().push_back({module_, name_});
  builtFrom_ = headers.Added();
  buildingModule_ = module_;
  const bool built = RunStep(declaration->build, "build", name_, module_);
  buildingModule_.clear();
  builtTo_ = headers.Added();
  if (!built) Retire(headers);
}

void WorkbenchSwitch::Retire(HeaderList& headers) {
  if (name_.empty()) return;
  if (retire_) RunStep(retire_, "retire", name_, module_);
  // Newest first; a header the build step listed and something else destroyed since is not
  // touched again, nor one listed after the build.
  const std::vector<ZRKCommandHeader*> built = Built(headers);
  for (auto header = built.rbegin(); header != built.rend(); ++header) (*header)->Release();
  Forget(module_, name_);
  name_.clear();
  module_.clear();
  retire_ = nullptr;
}

std::vector<ZRKCommandHeader*> WorkbenchSwitch::Built(const HeaderList& headers) const {
  if (name_.empty()) return {};
  return headers.ListedBetween(builtFrom_, builtTo_);
}

std::string BuiltWorkbenchOf(const std::string& module) {
  for (const BuiltWorkbench& workbench : BuiltWorkbenches())
    if (workbench.module == module) return workbench.name;
  return {};
}

}  // namespace zrkframe
