// Clicks: what a plain header, a header with check behaviour and a check header do, what the
// started command reads from ZRKAfrGetArguments, and how a missing command is reported.
#include "RowName.h"
#include "TestCommands.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCheckHeader.h"
#include "ZRKModuleLoader.h"

#include <string>
#include <vector>

namespace zrktest {
namespace {

// The tests click headers through the frame and read commandRecord, which shows what a command saw
// while it was being created. During that time ZRKAfrGetArguments gives a copy of the header's
// arguments; afterwards it gives what was there before, or null. A header with check behaviour
// also flips its command state and passes that on as one more argument, while a check header flips
// its check and starts no command. The remaining tests cover commands that cannot be created and
// the module a header names.
constexpr const char* kTestModule = "ZRKFrameCommandsTestModule";

// Takes over the caller's reference to the box, so a call can pass the result of new directly.
// GetArgs hands out a reference too, which is given back once the value is set.
void SetArgument(ZRKCommandHeader& header, const char* id, ZRKBaseUnknown* boxed) {
  ZRKAfrCommandHeaderArgs* arguments = header.GetArgs();
  arguments->Set(id, boxed, ZRKAfrArgumentReplace);
  arguments->Release();
  boxed->Release();
}

using ClickTest = CommandTest;

TEST_F(ClickTest, APlainHeaderStartsItsCommandWithACopyOfItsArguments) {
  ZRKCommandHeader* header = NewHeader("X");
  SetArgument(*header, "Count", new ZRKBoxingOfint(7));
  SetArgument(*header, "Name", new ZRKBoxingOfZRKString("abc"));
  // Held until the end of the test, so that its address cannot pass to another set while it is
  // compared with the command's.
  ZRKAfrCommandHeaderArgs* own = header->GetArgs();

  ZRKCommand* command = Frame().Click(header);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(commandRecord.created, 1);
  EXPECT_EQ(command->GetName(), ZRKString(kRecordingCommand));
  EXPECT_EQ(command->GetMode(), ZRKCommandShared);
  EXPECT_EQ(commandRecord.arguments, (ArgumentList{{"Count", "7"}, {"Name", "abc"}}));
  EXPECT_NE(commandRecord.argumentSet, own);
  EXPECT_EQ(ZRKAfrGetArguments(), nullptr);
  EXPECT_EQ(header->GetCmdState(), 0);
  EXPECT_EQ(header->GetRunningCommand(), command);
  EXPECT_EQ(Frame().PendingCommands(), 1);
  own->Release();
}

TEST_F(ClickTest, AHeaderWithCheckBehaviourTogglesAndTellsTheCommandItsState) {
  ZRKCommandHeader* header = NewHeader("X");
  header->SetBehavior(ZRKAfrHeaderCheck);
  SetArgument(*header, "Key", new ZRKBoxingOfZRKString("K"));
  struct Step {
    int stateAfter;
    std::string checkState;
  };
  // The state goes from 0 to 3, back to 0 and to 3 again, and the command reads "1" for 3 and "0"
  // for 0.
  for (const Step& step : {Step{3, "1"}, Step{0, "0"}, Step{3, "1"}}) {
    ASSERT_NE(Frame().Click(header), nullptr);
    EXPECT_EQ(header->GetCmdState(), step.stateAfter);
    EXPECT_EQ(commandRecord.arguments, (ArgumentList{{"Key", "K"}, {"ZRKAfrCheckState", step.checkState}}));
  }
  // The check state goes to the command only, never into the header's own arguments.
  ZRKAfrCommandHeaderArgs* own = header->GetArgs();
  EXPECT_EQ(own->Count(), 1);
  own->Release();
}

// Logs each call before passing it to the base class, so a call the base makes from within appears
// after the one that led to it.
class LoggingCheckHeader : public ZRKCheckHeader {
 public:
  LoggingCheckHeader(std::vector<std::string>& log) : ZRKCheckHeader("C", kRecordingCommand), log_(log) {}

  void SetCheck(int value, int notify) override {
    log_.push_back("SetCheck(" + std::to_string(value) + "," + std::to_string(notify) + ")");
    ZRKCheckHeader::SetCheck(value, notify);
  }
  void SetChecked() override {
    log_.push_back("SetChecked");
    ZRKCheckHeader::SetChecked();
  }
  void SetUnChecked() override {
    log_.push_back("SetUnChecked");
    ZRKCheckHeader::SetUnChecked();
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(ClickTest, ACheckHeaderTogglesThroughItsVirtualOperationsAndStartsNothing) {
  using Log = std::vector<std::string>;
  Log log;
  ZRKCheckHeader* header = new LoggingCheckHeader(log);
  header->SetBehavior(ZRKAfrHeaderCheck);  // a check header's click ignores the behaviour

  EXPECT_EQ(Frame().Click(header), nullptr);
  EXPECT_EQ(log, (Log{"SetCheck(1,1)", "SetChecked"}));
  EXPECT_EQ(header->IsChecked(), 1);
  log.clear();
  EXPECT_EQ(Frame().Click(header), nullptr);
  EXPECT_EQ(log, (Log{"SetCheck(0,1)", "SetUnChecked"}));
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(header->GetCmdState(), 0);
  // The header does name a command class, so it is the kind of header that keeps the command from
  // starting.
  EXPECT_EQ(commandRecord.created, 0);
  EXPECT_EQ(Frame().PendingCommands(), 0);
}

TEST_F(ClickTest, SetCheckRecordsTheValueAsGivenUntilNotifyNormalisesIt) {
  ZRKCheckHeader* header = new ZRKCheckHeader("C", "");
  // Without notify the 2 stays as it is; the same call with notify goes through SetChecked, which
  // makes it 1.
  header->SetCheck(2, 0);
  EXPECT_EQ(header->IsChecked(), 2);
  header->SetCheck(2, 1);
  EXPECT_EQ(header->IsChecked(), 1);
  // Starting the header directly toggles it like a click, here from 1 to 0.
  header->StartCommand();
  EXPECT_EQ(header->IsChecked(), 0);
}

TEST_F(ClickTest, ACommandStartingAnotherSeesItsOwnArgumentsAgainAfterwards) {
  ZRKCommandHeader* outer = NewHeader("Outer");
  ZRKCommandHeader* inner = NewHeader("Inner");
  SetArgument(*outer, "Who", new ZRKBoxingOfZRKString("outer"));
  SetArgument(*inner, "Who", new ZRKBoxingOfZRKString("inner"));
  ArgumentList innerSaw;
  ArgumentList outerSawAfter;
  onCommandCreated = [&](ZRKCommand*) {
    // The hook runs for every command created. Only the first may go on, or the inner command
    // would click the inner header again without end.
    if (commandRecord.created != 1) return;
    ASSERT_NE(Frame().Click(inner), nullptr);
    // Copied at once: the record holds what the inner command saw, while the next line reads what
    // is current now that it has started.
    innerSaw = commandRecord.arguments;
    outerSawAfter = CurrentArguments();
  };

  ASSERT_NE(Frame().Click(outer), nullptr);
  EXPECT_EQ(innerSaw, (ArgumentList{{"Who", "inner"}}));
  EXPECT_EQ(outerSawAfter, (ArgumentList{{"Who", "outer"}}));
  EXPECT_EQ(ZRKAfrGetArguments(), nullptr);
  EXPECT_EQ(Frame().PendingCommands(), 2);
}

// One way for a command to be missing, with the text that the single error must contain.
struct AbsentCommandRow {
  const char* name;
  const char* commandClass;
  const char* module;
  const char* logged;
};

class AbsentCommandTest : public CommandTest, public ::testing::WithParamInterface<AbsentCommandRow> {};

TEST_P(AbsentCommandTest, GivesNullAndOneError) {
  ZRKCommandHeader* header = NewHeader("X", GetParam().commandClass, GetParam().module);
  // Drops whatever was logged so far, so that the count covers the click alone.
  ZRKSysLog::Clear();
  EXPECT_EQ(Frame().Click(header), nullptr);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_NE(LastLogMessage().find(GetParam().logged), std::string::npos) << LastLogMessage();
  EXPECT_EQ(Frame().PendingCommands(), 0);
}

// The error names what could not be found: the class when no module is given or the module lacks
// it, the module when that cannot be loaded.
INSTANTIATE_TEST_SUITE_P(Rows, AbsentCommandTest,
                         ::testing::Values(AbsentCommandRow{"NoModule", "ZRKNoSuchCmd", "", "ZRKNoSuchCmd"},
                                           AbsentCommandRow{"AbsentModule", "ZRKNoSuchCmd", "ZRKNoSuchModule",
                                                            "ZRKNoSuchModule"},
                                           AbsentCommandRow{"ModuleWithoutTheCommand", "ZRKNoSuchCmd",
                                                            kTestModule, "ZRKNoSuchCmd"}),
                         RowName());

TEST_F(ClickTest, WithoutAFrameNothingIsStarted) {
  Frame().Shutdown();
  // Created when no frame is left to list or destroy it, so the test has to release it itself.
  ZRKCommandHeader* header = NewHeader("X");
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(commandRecord.created, 0);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  header->Release();
}

TEST_F(ClickTest, TheHeadersModuleIsLoadedOnItsFirstStartAndUnloadedAtShutdown) {
  // The rest proves something only if no earlier test has left the module loaded.
  ASSERT_FALSE(ZRKModuleLoader::IsLoaded(kTestModule));
  ZRKCommandHeader* header = NewHeader("X", "ZRKTestModuleCmd", kTestModule);
  SetArgument(*header, "Count", new ZRKBoxingOfint(1));

  ASSERT_NE(Frame().Click(header), nullptr);
  ASSERT_TRUE(ZRKModuleLoader::IsLoaded(kTestModule));
  // FindSymbol gives an untyped address, so the cast must match the signature the module exports.
  auto created =
      reinterpret_cast<int (*)()>(ZRKModuleLoader::FindSymbol(kTestModule, "ZRKTestModuleCommandsCreated"));
  auto argumentsSeen =
      reinterpret_cast<int (*)()>(ZRKModuleLoader::FindSymbol(kTestModule, "ZRKTestModuleArgumentsSeen"));
  ASSERT_NE(created, nullptr);
  ASSERT_NE(argumentsSeen, nullptr);
  EXPECT_EQ(created(), 1);
  EXPECT_EQ(argumentsSeen(), 1);
  ASSERT_NE(Frame().Click(header), nullptr);
  // The count goes on from 1, so the second click used the module already loaded and not a fresh
  // one.
  EXPECT_EQ(created(), 2);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);

  // Unloads the module, after which the two function pointers above must not be called.
  Frame().Shutdown();
  EXPECT_FALSE(ZRKModuleLoader::IsLoaded(kTestModule));
}

}  // namespace
}  // namespace zrktest
