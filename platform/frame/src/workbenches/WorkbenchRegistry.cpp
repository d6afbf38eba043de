/*
 * Keeps one process-wide list of workbench declarations, in the order they were made. Constructing
 * a ZRKWorkbenchEntry appends to that list and tags the entry with the module name last set as
 * loading, so the name has to be set before the module's static initialisers run. Lookups scan the
 * list by workbench name, and withdrawal erases by the module tag.
 */
#include "workbenches/WorkbenchRegistry.h"

#include "ZRKSysLog.h"
#include "text/LogLine.h"

#include <algorithm>
#include <vector>

namespace zrkframe {

namespace {

struct Registry {
  std::vector<WorkbenchDeclaration> declarations;
  std::string loadingModule;
};

// Never destroyed: modules declare from static initialisers until the very end.
Registry& State() {
  static auto* registry = new Registry;
  return *registry;
}

std::string Owner(const std::string& module) {
  return module.empty() ? "the program" : "module \"" + module + "\"";
}

}  // namespace

const WorkbenchDeclaration* FindWorkbench(const std::string& name) {
  for (const WorkbenchDeclaration& declaration : State().declarations)
    if (declaration.declared.name == name) return &declaration;
  return nullptr;
}

void SetExtensionsLoadingModule(const std::string& module) { State().loadingModule = module; }

const std::string& ExtensionsLoadingModule() { return State().loadingModule; }

void WithdrawWorkbenches(const std::string& module) {
  auto& declarations = State().declarations;
  // The workbenches of other modules keep their declared order. An empty module name matches what
  // the program itself declared.
  declarations.erase(std::remove_if(declarations.begin(), declarations.end(),
                                    [&](const WorkbenchDeclaration& declaration) {
                                      return declaration.declared.module == module;
                                    }),
                     declarations.end());
}

}  // namespace zrkframe

ZRKWorkbenchEntry::ZRKWorkbenchEntry(const char* name, const char* title, const char* icon,
                                     ZRKWorkbenchStep build, ZRKWorkbenchStep retire) {
  using zrkframe::State;
  const std::string module = State().loadingModule;
  // A null retire is accepted here; WorkbenchSwitch then skips that step.
  if (!name || !*name || !build) {
    ZRKSysLogError(("ZRKWorkbenchEntry: refused a workbench of " + zrkframe::Owner(module) +
                    ": no name or no build step")
                       .c_str());
    return;
  }
  // The first declaration of a name stands. A later one is logged and dropped, even when it comes
  // from the same module.
  if (const zrkframe::WorkbenchDeclaration* existing = zrkframe::FindWorkbench(name)) {
    ZRKSysLogError(("ZRKWorkbenchEntry: refused workbench \"" + zrkframe::EscapeControlBytes(name) +
                    "\" of " + zrkframe::Owner(module) + ": " + zrkframe::Owner(existing->declared.module) +
                    " declared it already")
                       .c_str());
    return;
  }
  State().declarations.push_back({{name, title ? title : "", icon ? icon : "", module}, build, retire});
}

std::vector<ZRKWorkbenches::Declared> ZRKWorkbenches::All() {
  std::vector<Declared> all;
  for (const zrkframe::WorkbenchDeclaration& declaration : zrkframe::State().declarations)
    all.push_back(declaration.declared);
  return all;
}

// Null is tested first because FindWorkbench takes a std::string, which cannot be made from a null
// pointer.
bool ZRKWorkbenches::IsDeclared(const char* name) { return name && zrkframe::FindWorkbench(name); }
