// A program built against the installed package: it calls into each of the three libraries.
#include "IUnknown.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKEnvironment.h"
#include "ZRKSysLog.h"
#include "ZRKTPSHdrDefines.h"

#include <sys/stat.h>

#include <cstdio>

int main() {
  int failures = 0;
  auto check = [&failures](bool ok, const char* what) {
    std::printf("%s: %s\n", what, ok ? "yes" : "NO");
    if (!ok) ++failures;
  };

  check(ZRKGetEnv("ZRK_CONSUMER_UNSET_VARIABLE") == nullptr, "frame answers the environment");

  void* mode = nullptr;
  const bool instantiated = ZRKGWMInstantiateComponentBase(ZRKGWMAnnotationModeComponent, &mode) == S_OK && mode;
  if (instantiated) static_cast<IUnknown*>(mode)->Release();
  check(instantiated, "annotation services instantiate the annotation mode component");

  // A null header is reported through the frame's log and otherwise left alone.
  ZRKSysLog::SetEcho(false);
  ZRKSysLog::Clear();
  ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0);
  check(ZRKSysLog::Entries().size() == 1, "module reports a null header through the frame");

  struct stat resources {};
  check(stat(ZRK_INSTALLED_RESOURCES, &resources) == 0 && S_ISDIR(resources.st_mode), "resources installed");
  return failures == 0 ? 0 : 1;
}
