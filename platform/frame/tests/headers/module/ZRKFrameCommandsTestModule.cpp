// A module that contributes one command, so that a header naming it has the module loaded on
// its first start. The command notes how many arguments it was started with.
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKCommand.h"
#include "ZRKDictionary.h"

#define ZRK_TEST_MODULE_API extern "C" __attribute__((visibility("default")))

namespace {

int commandsCreated = 0;
int argumentsSeen = -1;

class ZRKTestModuleCommand : public ZRKCommand {
 public:
  ZRKTestModuleCommand() : ZRKCommand("ZRKTestModuleCmd", ZRKCommandOneShot) {
    ++commandsCreated;
    ZRKAfrCommandHeaderArgs* arguments = ZRKAfrGetArguments();
    argumentsSeen = arguments ? arguments->Count() : -1;
  }

 protected:
  ~ZRKTestModuleCommand() override = default;
};

ZRKCommand* CreateZRKTestModuleCommand() { return new ZRKTestModuleCommand; }

ZRKFillDictionary commandEntry("ZRKTestModuleCmd", CreateZRKTestModuleCommand);

}  // namespace

ZRK_TEST_MODULE_API int ZRKTestModuleCommandsCreated() { return commandsCreated; }
ZRK_TEST_MODULE_API int ZRKTestModuleArgumentsSeen() { return argumentsSeen; }
