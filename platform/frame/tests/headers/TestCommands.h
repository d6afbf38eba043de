// A command class of the tests, entered in the dictionary as "ZRKTestRecordingCmd": it counts
// what happens to it and notes the arguments ZRKAfrGetArguments answered when it was created.
#pragma once

#include "FrameTestFixture.h"
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zrktest {

inline constexpr const char* kRecordingCommand = "ZRKTestRecordingCmd";

using ArgumentList = std::vector<std::pair<std::string, std::string>>;

struct CommandRecord {
  int created = 0;
  int cancelled = 0;
  int destroyed = 0;
  bool hadArguments = false;
  ArgumentList arguments;  // id and value as text, of the last command created
  const void* argumentSet = nullptr;
};

// Reset by CommandTest for every test.
inline CommandRecord commandRecord;
// Run at the end of the constructor and at the start of the destructor, when set.
inline std::function<void(ZRKCommand*)> onCommandCreated;
inline std::function<void(ZRKCommand*)> onCommandDestroyed;

// What ZRKAfrGetArguments answers now, as text; empty when it answers null.
ArgumentList CurrentArguments();

class RecordingCommand : public ZRKCommand {
 public:
  RecordingCommand();
  void Cancel() override;

 protected:
  ~RecordingCommand() override;
};

// A frame test with fresh command records, and headers listed in its frame.
class CommandTest : public FrameTest {
 protected:
  void SetUp() override {
    commandRecord = {};
    onCommandCreated = nullptr;
    onCommandDestroyed = nullptr;
  }
  void TearDown() override {
    // The frame's shutdown destroys the commands still alive while the test's hooks are set.
    ShutDownFrame();
    onCommandCreated = nullptr;
    onCommandDestroyed = nullptr;
  }

  // Listed, so the frame owns it.
  static ZRKCommandHeader* NewHeader(const char* id, const char* commandClass = kRecordingCommand,
                                     const char* module = "") {
    return new ZRKCommandHeader(id, module, commandClass, nullptr, 1);
  }
};

}  // namespace zrktest
