#include "ZRKModuleLoader.h"

#include "ZRKBaseUnknown.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKEnvironment.h"
#include "ZRKSysLog.h"
#include "ZRKTolvaneVersion.h"
#include "menus/ContributionRegistry.h"
#include "modules/InitialiserProbe.h"
#include "modules/LoadFailure.h"
#include "modules/ThrowingOpen.h"
#include "objects/LiveObjects.h"
#include "objects/LoadedCode.h"
#include "text/LogLine.h"
#include "text/ResourcePath.h"
#include "workbenches/WorkbenchRegistry.h"
#include "workbenches/WorkbenchSwitch.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

struct LoadedModule {
  std::string name;
  std::string path;
  void* handle;
  // The libraries its loading brought into the process with it, which its unloading may take
  // away again.
  std::vector<const link_map*> broughtIn;
};

// In the order of loading. Never destroyed, so that a late UnloadAll still finds it.
std::vector<LoadedModule>& Modules() {
  static auto* modules = new std::vector<LoadedModule>;
  return *modules;
}

struct LoaderSettings {
  ZRKModuleAdmission admission;
  bool probeInitialisers = false;
};

LoaderSettings& Settings() {
  static auto* settings = new LoaderSettings;
  return *settings;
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

// Where the installation puts a module's catalogues and icons, beside the folder of its library.
std::string ResourceFolderBeside(const std::string& libraryPath, const char* name) {
  const std::filesystem::path folder =
      (std::filesystem::path(libraryPath).parent_path() / ".." / "share" / "zrktolvane" / "modules" / name)
          .lexically_normal();
  std::error_code error;
  return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

// Entries, workbenches and contributions made from now on are module's (null: nobody's).
void SetLoadingModule(const char* module) {
  ZRKDictionary::SetLoadingModule(module);
  zrkframe::SetExtensionsLoadingModule(module ? module : "");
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

// The code an unload may take out of the process: the module's own, and what its loading
// brought in that nothing outside of them needs and that is no module the loader holds itself.
std::vector<const link_map*> CodeThatMayGo(const LoadedModule& module) {
  std::vector<const link_map*> code{zrkframe::ObjectOfHandle(module.handle)};
  const std::vector<const link_map*> mapped = zrkframe::MappedObjects();
  for (const link_map* object : module.broughtIn) {
    if (std::find(mapped.begin(), mapped.end(), object) == mapped.end()) continue;
    const bool heldAsModule = std::any_of(
        Modules().begin(), Modules().end(),
        [object](const LoadedModule& other) { return zrkframe::ObjectOfHandle(other.handle) == object; });
    if (!heldAsModule) code.push_back(object);
  }
  return code;
}

bool IsIn(const std::vector<const link_map*>& code, const void* address) {
  const link_map* object = zrkframe::ObjectHolding(address);
  return object && std::find(code.begin(), code.end(), object) != code.end();
}

void AppendReason(std::string& reasons, const std::string& reason) {
  if (!reasons.empty()) reasons += "; ";
  reasons += reason;
}

// Why unloading the module now would leave something calling into code that is gone; empty
// when nothing would. The dictionary is no such holder: an entry that calls into a module is
// that module's, whoever made it, and is withdrawn with it.
std::string ReasonsToKeep(const LoadedModule& module) {
  const std::vector<const link_map*> code = CodeThatMayGo(module);
  std::string reasons;
  if (const std::string workbench = zrkframe::BuiltWorkbenchOf(module.name); !workbench.empty())
    AppendReason(reasons, "its workbench \"" + zrkframe::EscapeControlBytes(workbench) + "\" is current");

  // An object's table of virtual functions lives with its class's code.
  int objects = 0;
  std::string headers;
  for (ZRKBaseUnknown* object : zrkframe::LiveObjects::All()) {
    if (!IsIn(code, *reinterpret_cast<void* const*>(object))) continue;
    ++objects;
    if (object->IsAKindOf("ZRKCommandHeader")) {
      if (!headers.empty()) headers += ", ";
      headers += zrkframe::EscapeControlBytes(static_cast<ZRKCommandHeader*>(object)->GetID().str());
    }
  }
  if (objects > 0)
    AppendReason(reasons,
                 std::to_string(objects) + " of its objects alive" +
                     (headers.empty() ? std::string() : ", among them the listed headers " + headers));

  const link_map* self = code.front();
  for (const link_map* object : zrkframe::MappedObjects())
    if (std::find(code.begin(), code.end(), object) == code.end() && zrkframe::Needs(object, self))
      AppendReason(reasons, zrkframe::DescribeObject(object) + " needs it");
  return reasons;
}

// Without the probe, an exception that leaves an initialiser comes through dlopen when a caller
// up the stack would catch it: it is caught here instead, so that the loader's own state stays
// right. The dynamic linker keeps the half-loaded library, which is why hosts probe first.
void* OpenCatching(const std::string& path, std::string& thrown) {
  try {
    return zrkframe::OpenLibraryMayThrow(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  } catch (const std::exception& error) {
    thrown = error.what();
  } catch (...) {
    thrown = "an exception that is no std::exception";
  }
  return nullptr;
}

void WithdrawEverything(const char* name) {
  ZRKDictionary::WithdrawModule(name);
  zrkframe::WithdrawWorkbenches(name);
  zrkframe::WithdrawContributions(name);
  zrkframe::SetModuleResourceFolder(name, {});
}

HRESULT Fail(HRESULT result, const std::string& message, std::string* error) {
  ZRKSysLogError(message.c_str());
  if (error) *error = message;
  return result;
}

}  // namespace

bool ZRKModuleLoader::IsValidName(const char* name) { return name && zrkframe::IsValidModuleName(name); }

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
    bool exists = false;
    if (std::string notAFile = zrkframe::WhyNotAModuleFile(path, exists); !notAFile.empty()) {
      AppendReason(reasons, notAFile);
      continue;
    }
    if (!exists) continue;
    std::string refusal;
    if (Settings().admission && !Settings().admission(name, path, refusal)) {
      AppendReason(reasons, path + " was found, but is refused: " + refusal);
      continue;
    }
    if (Settings().probeInitialisers) {
      if (std::string fault = zrkframe::ProbeInitialisers(path); !fault.empty()) {
        AppendReason(reasons, path + " was found, but " + fault);
        continue;
      }
    }
    // A module's static initialisers may load another module: the entries made after that
    // inner load are the outer module's again.
    LoadingModules().push_back(name);
    SetLoadingModule(name);
    const std::vector<const link_map*> before = zrkframe::MappedObjects();
    std::string thrown;
    void* handle = OpenCatching(path, thrown);
    LoadingModules().pop_back();
    SetLoadingModule(LoadingModules().empty() ? nullptr : LoadingModules().back().c_str());
    if (!thrown.empty()) {
      WithdrawEverything(name);
      AppendReason(reasons, path + " was found, but its initialisers threw: " + thrown);
      break;
    }
    if (handle) {
      const link_map* self = zrkframe::ObjectOfHandle(handle);
      std::vector<const link_map*> broughtIn;
      for (const link_map* object : zrkframe::MappedObjects())
        if (object != self && std::find(before.begin(), before.end(), object) == before.end())
          broughtIn.push_back(object);
      Modules().push_back({name, path, handle, std::move(broughtIn)});
      zrkframe::SetModuleResourceFolder(name, ResourceFolderBeside(path, name));
      return S_OK;
    }
    // Initialisers that ran before the failure may have entered something.
    WithdrawEverything(name);
    AppendReason(reasons, zrkframe::DescribeLoadFailure(path, dlerror()));
  }
  if (reasons.empty()) reasons = "no " + file + " in ZRK_MODULE_PATH or ../lib beside the executable";
  return Fail(E_FAIL, "ZRKModuleLoader: module \"" + std::string(name) + "\" not loaded: " + reasons, error);
}

HRESULT ZRKModuleLoader::Unload(const char* name, std::string* error) {
  if (!IsValidName(name)) return E_INVALIDARG;
  auto module = FindModule(name);
  if (module == Modules().end()) return S_FALSE;
  const std::string reasons = ReasonsToKeep(*module);
  if (!reasons.empty())
    return Fail(E_FAIL, "ZRKModuleLoader: module \"" + std::string(name) + "\" not unloaded: " + reasons,
                error);
  void* handle = module->handle;
  Modules().erase(module);
  // Nothing may call into the module's code once it is gone.
  WithdrawEverything(name);
  const int closed = dlclose(handle);
  // What the module brought in may have gone with it.
  ZRKDictionary::WithdrawUnmappedModules();
  if (closed != 0) {
    const char* reason = dlerror();
    return Fail(E_FAIL,
                std::string("ZRKModuleLoader: module \"") + name +
                    "\" not unloaded: " + (reason ? reason : "dlclose failed"),
                error);
  }
  return S_OK;
}

void ZRKModuleLoader::UnloadAll() {
  const std::vector<std::string> names = LoadedModules();
  for (auto name = names.rbegin(); name != names.rend(); ++name) Unload(name->c_str());
}

bool ZRKModuleLoader::IsInProcess(const char* name) {
  if (!IsValidName(name)) return false;
  for (const link_map* object : zrkframe::MappedObjects())
    if (zrkframe::ModuleNameOfObject(object) == name) return true;
  return false;
}

void ZRKModuleLoader::SetAdmission(ZRKModuleAdmission admission) {
  Settings().admission = std::move(admission);
}

void ZRKModuleLoader::SetInitialiserProbe(bool probe) { Settings().probeInitialisers = probe; }

const char* ZRKModuleLoader::SdkAbiVersion() { return ZRKTOLVANE_SDK_ABI; }

std::vector<std::string> ZRKModuleLoader::ModuleFolders() { return SearchDirectories(); }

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
