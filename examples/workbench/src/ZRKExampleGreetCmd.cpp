// The workbench's command: each start counts one more greeting in the workbench's repository
// and saves it, then asks the frame to destroy the command.
#include "ZRKCommand.h"
#include "ZRKDictionary.h"
#include "ZRKExampleNames.h"
#include "ZRKSettingRepository.h"

namespace {

class ZRKExampleGreetCmd : public ZRKCommand {
 public:
  ZRKExampleGreetCmd() : ZRKCommand(example::kGreetCommand, ZRKCommandOneShot) {
    ZRKSettingRepository* settings =
        ZRKSettingRepository::GetRepository(example::kRepository, 0, ZRKSettingReadWrite, nullptr);
    if (settings) {
      int greetings = 0;
      settings->ReadSetting(example::kGreetingsKey, &greetings, 1);
      ++greetings;
      settings->WriteSetting(example::kGreetingsKey, &greetings, 1, 0);
      settings->SaveRepository(nullptr);
    }
    RequestDelayedDestruction();
  }

 protected:
  ~ZRKExampleGreetCmd() override = default;
};

ZRKCommand* CreateGreetCommand() { return new ZRKExampleGreetCmd; }

// The name a header's command class gives, bound to the command's factory when the module loads.
const ZRKFillDictionary greetEntry(example::kGreetCommand, &CreateGreetCommand);

}  // namespace
