// The declared workbenches of the process, each with the module that declared it.
#pragma once

#include "ZRKWorkbench.h"

#include <string>

namespace zrkframe {

struct WorkbenchDeclaration {
  ZRKWorkbenches::Declared declared;
  ZRKWorkbenchStep build = nullptr;
  ZRKWorkbenchStep retire = nullptr;
};

// Null when none of that name is declared. Valid until the declaring module is unloaded.
const WorkbenchDeclaration* FindWorkbench(const std::string& name);
// Workbenches and contributions declared from now on belong to module (empty: to nobody).
void SetExtensionsLoadingModule(const std::string& module);
// The module being loaded, whose static initialisers declare what it extends; empty when none.
const std::string& ExtensionsLoadingModule();
// Withdraws what module declared.
void WithdrawWorkbenches(const std::string& module);

}  // namespace zrkframe
