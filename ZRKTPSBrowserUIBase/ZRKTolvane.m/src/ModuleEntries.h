// What the module enters in the dictionary when it loads. ModuleRegistrations.cpp calls these
// in the order of the load sequence; each enters what one part of the module needs.
#pragma once

namespace zrktolvane {

// The preference command's factory, under its command class.
void EnterCheckPreferenceCommand();
// The header services' creation function by name, then their tie.
void EnterBrowserHeaderServices();
// For each annotation interface the module reaches: its meta-class's declaration, then its entry.
void EnterAnnotationInterfaces();

}  // namespace zrktolvane
