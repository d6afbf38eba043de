#include "ZRKModuleLoader.h"

#include "ZRKDictionary.h"
#include "ZRKEnvironment.h"
#include "ZRKSysLog.h"
#include "text/LogLine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <string_view>

namespace {

struct LoadedModule {
  std::string name;
  std::string path;
  void* handle;
};

// In the order of loading. Never destroyed, so that a late UnloadAll still finds it.
std::vector<LoadedModule>& Modules() {
  static auto* modules = new std::vector<LoadedModule>;
  return *modules;
}

// The modules whose static initialisers are running, the innermost last.
std::vector<std::string>& LoadingModules() {
  static auto* loading = new std::vector<std::string>;
  return *loading;
}

std::vector<LoadedModule>::iterator FindModule(const char* name) {
  std::vector<LoadedModule>& modules = Modules();
  return std::find_if(modules.begin(), modules.end(),
                      [name](const LoadedModule& module) { return module.name == name; });
}

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string executable(path, static_cast<std::size_t>(length));
  std::size_t slash = executable.rfind('/');
  return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> directories;
  if (const char* modulePath = ZRKGetEnv("ZRK_MODULE_PATH")) {
    std::string_view rest(modulePath);
    while (!rest.empty()) {
      std::size_t colon = rest.find(':');
      std::string_view directory = rest.substr(0, colon);
      // An empty entry would mean the working directory, which is not a place modules come from.
      if (!directory.empty()) directories.emplace_back(directory);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  std::string executableDirectory = ExecutableDirectory();
  if (!executableDirectory.empty()) directories.push_back(executableDirectory + "/../lib");
  return directories;
}

HRESULT Fail(HRESULT result, const std::string& message, std::string* error) {
  ZRKSysLogError(message.c_str());
  if (error) *error = message;
  return result;
}

}  // namespace

bool ZRKModuleLoader::IsValidName(const char* name) {
  if (!name || !*name) return false;
  std::string_view text(name);
  if (text == "." || text == "..") return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  });
}

HRESULT ZRKModuleLoader::Load(const char* name, std::string* error) {
  if (!IsValidName(name))
    return Fail(E_INVALIDARG,
                "ZRKModuleLoader: refused module name \"" + zrkframe::EscapeControlBytes(name ? name : "") +
                    "\": a module name is letters, digits, '_' and '.', and not \".\" or \"..\"",
                error);
  if (IsLoaded(name)) return S_OK;

  const std::string file = std::string("lib") + name + ".so";
  std::string reasons;
  for (const std::string& directory : SearchDirectories()) {
    const std::string path = directory + "/" + file;
    if (access(path.c_str(), F_OK) != 0) continue;
    // A module's static initialisers may load another module: the entries made after that
    // inner load are the outer module's again.
    LoadingModules().push_back(name);
    ZRKDictionary::SetLoadingModule(name);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    LoadingModules().pop_back();
    ZRKDictionary::SetLoadingModule(LoadingModules().empty() ? nullptr : LoadingModules().back().c_str());
    if (handle) {
      Modules().push_back({name, path, handle});
      return S_OK;
    }
    // Initialisers that ran before the failure may have entered something.
    ZRKDictionary::WithdrawModule(name);
    const char* reason = dlerror();
    reasons += std::string("; ") + (reason ? reason : path + ": cannot be loaded");
  }
  return Fail(E_FAIL,
              "ZRKModuleLoader: module \"" + std::string(name) + "\" not loaded: no loadable " + file +
                  " in ZRK_MODULE_PATH or ../lib beside the executable" + reasons,
              error);
}

HRESULT ZRKModuleLoader::Unload(const char* name) {
  if (!IsValidName(name)) return E_INVALIDARG;
  auto module = FindModule(name);
  if (module == Modules().end()) return S_FALSE;
  void* handle = module->handle;
  Modules().erase(module);
  // Nothing may call into the module's code once it is gone.
  ZRKDictionary::WithdrawModule(name);
  if (dlclose(handle) != 0) {
    const char* reason = dlerror();
    return Fail(E_FAIL, std::string("ZRKModuleLoader: module \"") + name + "\" not unloaded: " +
                            (reason ? reason : "dlclose failed"),
                nullptr);
  }
  return S_OK;
}

void ZRKModuleLoader::UnloadAll() {
  while (!Modules().empty()) {
    std::string name = Modules().back().name;
    Unload(name.c_str());
  }
}

bool ZRKModuleLoader::IsLoaded(const char* name) { return name && FindModule(name) != Modules().end(); }

std::vector<std::string> ZRKModuleLoader::LoadedModules() {
  std::vector<std::string> names;
  for (const LoadedModule& module : Modules()) names.push_back(module.name);
  return names;
}

std::string ZRKModuleLoader::PathOf(const char* name) {
  if (!name) return {};
  auto module = FindModule(name);
  return module == Modules().end() ? std::string() : module->path;
}

void* ZRKModuleLoader::FindSymbol(const char* name, const char* symbol) {
  if (!name || !symbol) return nullptr;
  auto module = FindModule(name);
  return module == Modules().end() ? nullptr : dlsym(module->handle, symbol);
}
