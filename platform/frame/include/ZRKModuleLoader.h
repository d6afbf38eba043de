// Loads modules by name, as the application does.
//
// A module NAME is the shared library libNAME.so, looked for in ZRK_MODULE_PATH
// (colon-separated) and then in ../lib beside the running executable. A name other than
// letters, digits, '_' and '.' (or one that is empty, "." or "..") is refused. Loading runs the
// module's static initialisers; while they run, dictionary entries are recorded as the module's.
// Unloading withdraws those entries and creation registrations, then runs dlclose. A module's
// catalogues and icons are found in ../share/zrktolvane/modules/NAME beside its library while it
// is loaded (see ZRKMsgCatalog.h). Its workbenches and contextual-menu contributions leave with it.
//
// An unload that would leave anything calling into code that is gone is refused, not deferred:
// the caller learns at once, from the result and one logged line, what still holds the module,
// and can release it and ask again. What holds a module: an object of one of its classes (a
// header still listed in a frame among them), its workbench being the current one, another
// library or the program that needs it. A
// dictionary entry whose factory is a module's code belongs to that module, whoever made it,
// and is withdrawn with it. The same
// holds for the libraries that its loading brought into the process and that would leave with it.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKTypes.h"

#include <functional>
#include <string>
#include <vector>

// Asked before a module file is opened: false refuses it, with reason filled. name is the
// module's, path the file found for it.
using ZRKModuleAdmission =
    std::function<bool(const char* name, const std::string& path, std::string& reason)>;

class ZRK_FRAME_API ZRKModuleLoader {
 public:
  // S_OK when loaded (or already loaded); E_INVALIDARG for a refused name, E_FAIL when no
  // library could be loaded. A failure is logged with ZRKSysLogError and described in *error:
  // each file found and why it was not loaded (not a regular file, refused by the admission, its
  // initialisers failed in the probe, a library it needs or a symbol it uses missing).
  static HRESULT Load(const char* name, std::string* error = nullptr);
  // S_OK when unloaded, S_FALSE when it was not loaded, E_INVALIDARG for a refused name, E_FAIL
  // when refused (see above) or when dlclose fails; a failure is logged and described in *error.
  static HRESULT Unload(const char* name, std::string* error = nullptr);
  // In the reverse order of loading; a refused module stays loaded.
  static void UnloadAll();
  // Loaded by this loader.
  static bool IsLoaded(const char* name);
  // lib<name>.so is in the process, whoever brought it: the loader, the program or another
  // library that needs it.
  static bool IsInProcess(const char* name);
  // The names of the modules this loader loaded, in the order of loading.
  static std::vector<std::string> LoadedModules();
  // The path the module was loaded from; empty when it is not loaded.
  static std::string PathOf(const char* name);
  // dlsym in a loaded module; null when absent.
  static void* FindSymbol(const char* name, const char* symbol);
  // The admission asked before each module file is opened (see ZRKModuleAdmission); an empty
  // one admits every file. Hosts check a module's metadata with it.
  static void SetAdmission(ZRKModuleAdmission admission);
  // On: before a module is loaded, its static initialisers run once in a child process, so that
  // one that throws or aborts refuses the module instead of ending the host. Off by default.
  static void SetInitialiserProbe(bool probe);
  // The SDK ABI of this frame (ZRKTOLVANE_SDK_ABI as the frame was built).
  static const char* SdkAbiVersion();
  // The folders searched, in order: those of ZRK_MODULE_PATH, then ../lib beside the executable.
  static std::vector<std::string> ModuleFolders();
  // Whether name may name a module: not empty, not "." or "..", and only letters, digits, '_'
  // and '.'.
  static bool IsValidName(const char* name);
};
