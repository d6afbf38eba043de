// Workbenches: what a module builds when the user makes one of its workbenches current.
//
// A module declares each workbench with a static ZRKWorkbenchEntry: a name, a title and an
// icon for menus, a build step that constructs the workbench's headers, and an optional retire
// step. The frame runs the build step when the workbench becomes current (ZRKFrame::SetWorkbench)
// and, when another becomes current, runs the retire step and destroys every header the build
// step constructed, so that nothing of the module stays alive and it can be unloaded. The build
// step neither keeps nor deletes its headers: the frame does. An exception thrown by either
// step is caught by the frame, logged with the module and the workbench, and what the build
// step had constructed is destroyed.
//
// @code
// void BuildSketchpad() { new ZRKTPSHeader("SketchLineHdr", "Sketchpad", "SketchLineCmd", nullptr, 0); }
// const ZRKWorkbenchEntry sketchpad("SketchpadWorkbench", "Sketchpad", "Sketchpad.svg", &BuildSketchpad,
// nullptr);
// @endcode
//
// An entry belongs to the module being loaded when it is made, and leaves with that module.
#pragma once

#include "ZRKFrameExport.h"

#include <string>
#include <vector>

// A step of a workbench: constructs (build) or lets go of (retire) what the workbench shows.
using ZRKWorkbenchStep = void (*)();

// A registration object: constructing one declares the workbench; it has no state of its own.
class ZRK_FRAME_API ZRKWorkbenchEntry {
 public:
  // Refused, logged, when name is empty, build is null, or the name is declared already (the
  // message names both modules).
  ZRKWorkbenchEntry(const char* name, const char* title, const char* icon, ZRKWorkbenchStep build,
                    ZRKWorkbenchStep retire);
};

// What the frame knows of the declared workbenches.
class ZRK_FRAME_API ZRKWorkbenches {
 public:
  // One declared workbench.
  struct Declared {
    std::string name;    // the name SetWorkbench takes
    std::string title;   // for menus
    std::string icon;    // a file in the module's icons folder
    std::string module;  // the module that declared it; empty for code outside any module
  };
  // In the order of declaration.
  static std::vector<Declared> All();
  // Whether a workbench of that name is declared.
  static bool IsDeclared(const char* name);
};
