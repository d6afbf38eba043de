// What one frame built for its current workbench, and the switch from one workbench to another:
// retire what the old one built, then build the new one.
#pragma once

#include "ZRKWorkbench.h"

#include <string>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe {

class HeaderList;

class WorkbenchSwitch {
 public:
  WorkbenchSwitch() = default;
  WorkbenchSwitch(const WorkbenchSwitch&) = delete;
  WorkbenchSwitch& operator=(const WorkbenchSwitch&) = delete;

  // Retires what was built (see Retire), then runs the build step of the workbench declared
  // under name, if any, and keeps the headers it listed in headers.
  void MakeCurrent(const std::string& name, HeaderList& headers);
  // Runs the retire step of the workbench built, then destroys the headers its build step listed
  // that are still listed. Nothing when none was built.
  void Retire(HeaderList& headers);
  // The module whose build step is running; empty when none is.
  const std::string& BuildingModule() const { return buildingModule_; }
  // The headers the current workbench's build step listed that are still listed, oldest first.
  std::vector<ZRKCommandHeader*> Built(const HeaderList& headers) const;

 private:
  std::string name_;  // empty: nothing built
  std::string module_;
  ZRKWorkbenchStep retire_ = nullptr;
  // The header list's Added() when the build step began and when it ended.
  std::size_t builtFrom_ = 0;
  std::size_t builtTo_ = 0;
  std::string buildingModule_;
};

// The workbenches built in some frame now, by the declaring module; empty when none is. A module
// whose workbench is built is not unloaded: its retire step is still to run.
std::string BuiltWorkbenchOf(const std::string& module);

}  // namespace zrkframe
