// What the dynamic linker has mapped into the process: which object holds a piece of code, and
// which objects need a library. The module loader asks before it unloads a module, and the
// dictionary to tell which module made an entry.
#pragma once

#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace zrkframe {

// The mapped object (the program or a library) that holds address; null when none does.
const link_map* ObjectHolding(const void* address);
// The object of a handle from dlopen.
const link_map* ObjectOfHandle(void* handle);
// Every mapped object, in the dynamic linker's order.
std::vector<const link_map*> MappedObjects();
// The file name of the object, without its folder; "the program" for the executable.
std::string DescribeObject(const link_map* object);
// Whether name can name a module, the file lib<name>.so: letters, digits, '_' and '.', and not
// "." or "..".
bool IsValidModuleName(std::string_view name);
// NAME when the object is the file libNAME.so of a valid module name, else empty.
std::string ModuleNameOfObject(const link_map* object);
// Whether object's list of needed libraries names needed (by its soname, else its file name).
bool Needs(const link_map* object, const link_map* needed);

}  // namespace zrkframe
