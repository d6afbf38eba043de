// A program built against the installed package: it calls into each of the three libraries.
#include "IUnknown.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKDictionary.h"
#include "ZRKEnvironment.h"
#include "ZRKModuleLoader.h"
#include "ZRKMsgCatalog.h"
#include "ZRKSysLog.h"
#include "ZRKTPSHdrDefines.h"
#include "ZRKTolvaneVersion.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

int main() {
  int failures = 0;
  auto check = [&failures](bool ok, const char* what) {
    std::printf("%s: %s\n", what, ok ? "yes" : "NO");
    if (!ok) ++failures;
  };

  check(std::string(ZRKTOLVANE_VERSION_STRING) == ZRK_PACKAGE_VERSION &&
            ZRKTOLVANE_VERSION ==
                ZRKTOLVANE_VERSION_MAJOR * 10000 + ZRKTOLVANE_VERSION_MINOR * 100 + ZRKTOLVANE_VERSION_PATCH,
        "version macros name the version find_package found");
  check(ZRKGetEnv("ZRK_CONSUMER_UNSET_VARIABLE") == nullptr, "frame answers the environment");

  void* mode = nullptr;
  const bool instantiated =
      ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &mode) == S_OK && mode;
  if (instantiated) static_cast<IUnknown*>(mode)->Release();
  check(instantiated, "annotation services instantiate the annotation mode component");

  // A null header is reported through the frame's log and otherwise left alone.
  ZRKSysLog::SetEcho(false);
  ZRKSysLog::Clear();
  ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0);
  check(ZRKSysLog::Entries().size() == 1, "module reports a null header through the frame");

  // The module's catalogue is read from where the package says it is installed, in the base language.
  setenv("ZRK_RESOURCE_PATH", ZRK_INSTALLED_RESOURCES, 1);
  setenv("LC_ALL", "C", 1);
  const ZRKUnicodeString title = ZRKMsgCatalog::BuildMessage(
      "ZRKTPSContextualMenu", "TPSAnnotSetDisplay.Title", nullptr, 0, "not found");
  check(title.ConvertToUTF8() == "Annotation Set Display", "module's message catalogue installed");

  // A module built with default visibility unloads for real, and loading it again runs its
  // registrations again.
  setenv("ZRK_MODULE_PATH", ZRK_CONSUMER_MODULE_DIR, 1);
  const char* module = "ZRKConsumerPlainModule";
  const std::string path = std::string(ZRK_CONSUMER_MODULE_DIR) + "/libZRKConsumerPlainModule.so";
  for (int round = 1; round <= 2; ++round) {
    std::printf("round %d\n", round);
    check(ZRKModuleLoader::Load(module) == S_OK, "plain module loads");
    check(ZRKDictionary::FindCommandFactory("ZRKConsumerPlainCmd") != nullptr,
          "plain module's command registered");
    check(ZRKModuleLoader::Unload(module) == S_OK, "plain module unloads");
    void* stillMapped = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    check(stillMapped == nullptr, "plain module gone from the process after unload");
    if (stillMapped) dlclose(stillMapped);
  }
  return failures == 0 ? 0 : 1;
}
