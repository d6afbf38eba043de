// A module as an author writes it without any of the project's build settings: default
// visibility, the compiler's default standard. Its command answers the interfaces every object
// answers, so that the shared identifiers are used the way module code uses them.
#include "ZRKCommand.h"
#include "ZRKDictionary.h"

namespace {

class PlainCommand : public ZRKCommand {
 public:
  PlainCommand() : ZRKCommand("ZRKConsumerPlainCmd", ZRKCommandOneShot) {}
};

ZRKCommand* CreatePlainCommand() {
  auto* command = new PlainCommand;
  void* self = nullptr;
  if (command && command->QueryInterface(IID_IUnknown, &self) == S_OK) command->Release();
  return command;
}

const ZRKFillDictionary plainEntry("ZRKConsumerPlainCmd", &CreatePlainCommand);

}  // namespace
