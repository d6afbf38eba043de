// Loads modules by name, as the application does.
//
// A module NAME is the shared library libNAME.so, looked for in ZRK_MODULE_PATH
// (colon-separated) and then in ../lib beside the running executable. A name other than
// letters, digits, '_' and '.' (or one that is empty, "." or "..") is refused. Loading runs the
// module's static initialisers; while they run, dictionary entries are recorded as the module's.
// Unloading withdraws those entries and creation registrations, then runs dlclose.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKTypes.h"

#include <string>
#include <vector>

class ZRK_FRAME_API ZRKModuleLoader {
 public:
  // S_OK when loaded (or already loaded); E_INVALIDARG for a refused name, E_FAIL when no
  // library could be loaded. A failure is logged with ZRKSysLogError and described in *error.
  static HRESULT Load(const char* name, std::string* error = nullptr);
  static HRESULT Unload(const char* name);
  // In the reverse order of loading.
  static void UnloadAll();
  static bool IsLoaded(const char* name);
  static std::vector<std::string> LoadedModules();
  // The path the module was loaded from; empty when it is not loaded.
  static std::string PathOf(const char* name);
  // dlsym in a loaded module; null when absent.
  static void* FindSymbol(const char* name, const char* symbol);
  static bool IsValidName(const char* name);
};
