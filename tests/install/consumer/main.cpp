// A program built against the installed package: it calls into each of the three libraries.
#include "IUnknown.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKEnvironment.h"
#include "ZRKMsgCatalog.h"
#include "ZRKSysLog.h"
#include "ZRKTPSHdrDefines.h"

#include <stdlib.h>

#include <cstdio>

int main() {
  int failures = 0;
  auto check = [&failures](bool ok, const char* what) {
    std::printf("%s: %s\n", what, ok ? "yes" : "NO");
    if (!ok) ++failures;
  };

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
  const ZRKUnicodeString title =
      ZRKMsgCatalog::BuildMessage("ZRKTPSContextualMenu", "TPSAnnotSetDisplay.Title", nullptr, 0, "not found");
  check(title.ConvertToUTF8() == "Annotation Set Display", "module's message catalogue installed");
  return failures == 0 ? 0 : 1;
}
