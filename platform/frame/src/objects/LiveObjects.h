// Every ZRKBaseUnknown alive in the process, so that the module loader can tell whether an
// object whose code lives in a module would outlive the module's unload.
//
// The list runs through the objects themselves: constructing an object allocates nothing more.
#pragma once

#include <vector>

class ZRKBaseUnknown;

namespace zrkframe {

class LiveObjects {
 public:
  static void Add(ZRKBaseUnknown* object);
  static void Remove(ZRKBaseUnknown* object);
  // Newest first.
  static std::vector<ZRKBaseUnknown*> All();
};

}  // namespace zrkframe
