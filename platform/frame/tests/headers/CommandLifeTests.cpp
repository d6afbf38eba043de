// How long the commands that headers start live: deferred destruction, stopping, shutdown.
#include "TestCommands.h"
#include "ZRKDictionary.h"

namespace zrktest {
namespace {

using CommandLifeTest = CommandTest;

// RecordingCommand runs the hook in its constructor, so the request is made before Click returns.
// Neither that nor the end of the click may destroy the command: it stays its header's running
// command until the frame's next deferred work.
TEST_F(CommandLifeTest, ADeferredDestructionHappensAtTheNextDeferredWorkAndOnce) {
  ZRKCommandHeader* header = NewHeader("X");
  onCommandCreated = [](ZRKCommand* command) { command->RequestDelayedDestruction(); };

  ZRKCommand* command = Frame().Click(header);
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsDestructionRequested());
  EXPECT_EQ(commandRecord.destroyed, 0);
  EXPECT_EQ(header->GetRunningCommand(), command);

  EXPECT_EQ(Frame().RunDeferredWork(), 1);
  EXPECT_EQ(commandRecord.destroyed, 1);
  EXPECT_EQ(Frame().PendingCommands(), 0);
  EXPECT_EQ(header->GetRunningCommand(), nullptr);
  // A second pass returns 0 because the destroyed command has left the pending ones, so it is
  // neither counted nor destroyed twice.
  EXPECT_EQ(Frame().RunDeferredWork(), 0);
  EXPECT_EQ(commandRecord.destroyed, 1);
}

TEST_F(CommandLifeTest, CommandsThatDoNotAskStayUntilShutdownAndGoBeforeTheHeaders) {
  ZRKCommandHeader* header = NewHeader("X");
  ZRKCommand* first = Frame().Click(header);
  // A second click does not replace the first command in the frame. Both stay pending, while the
  // header points only to the later one.
  ZRKCommand* second = Frame().Click(header);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(header->GetRunningCommand(), second);
  EXPECT_EQ(Frame().RunDeferredWork(), 0);
  EXPECT_EQ(Frame().PendingCommands(), 2);

  int destroyedWhileHeaderListed = 0;
  // The hook runs at the start of each command's destructor, so the lookup shows the header list
  // at that moment. Two hits for two commands prove that the header outlasted both.
  onCommandDestroyed = [&](ZRKCommand*) {
    if (ZRKCommandHeader::GetHeaderFromList("X", 0) == header) ++destroyedWhileHeaderListed;
  };
  Frame().Shutdown();
  EXPECT_EQ(commandRecord.destroyed, 2);
  EXPECT_EQ(destroyedWhileHeaderListed, 2);
}

TEST_F(CommandLifeTest, StopCommandCancelsTheRunningCommandOnceAndTheFrameDestroysItLater) {
  ZRKCommandHeader* header = NewHeader("X");
  ASSERT_NE(Frame().Click(header), nullptr);

  header->StopCommand();
  EXPECT_EQ(commandRecord.cancelled, 1);
  EXPECT_EQ(header->GetRunningCommand(), nullptr);
  // The first stop cleared the running command, so this one finds nothing to cancel and the count
  // stays at 1.
  header->StopCommand();
  EXPECT_EQ(commandRecord.cancelled, 1);
  EXPECT_EQ(commandRecord.destroyed, 0);
  EXPECT_EQ(Frame().RunDeferredWork(), 1);
  EXPECT_EQ(commandRecord.destroyed, 1);
}

TEST_F(CommandLifeTest, AHeaderDeletedBeforeItsCommandLeavesTheCommandToTheFrame) {
  ZRKCommandHeader* header = NewHeader("X");
  ZRKCommand* command = Frame().Click(header);
  ASSERT_NE(command, nullptr);
  // Nobody else holds a reference to the header, so this deletes it. The command pointer stays
  // usable because the frame still keeps the command.
  header->Release();
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("X", 0), nullptr);
  EXPECT_EQ(Frame().PendingCommands(), 1);
  command->RequestDelayedDestruction();
  EXPECT_EQ(Frame().RunDeferredWork(), 1);
  EXPECT_EQ(commandRecord.destroyed, 1);
}

TEST_F(CommandLifeTest, ACommandNoHeaderStartedIsLeftToItsCreator) {
  // The factory is called directly, so the frame never learns of this command. Its destruction
  // request therefore gives deferred work nothing to do, and only the creator's own Release
  // destroys it.
  ZRKCommand* command = ZRKDictionary::FindCommandFactory(kRecordingCommand)();
  ASSERT_NE(command, nullptr);
  command->RequestDelayedDestruction();
  EXPECT_EQ(Frame().RunDeferredWork(), 0);
  EXPECT_EQ(commandRecord.destroyed, 0);
  command->Release();
  EXPECT_EQ(commandRecord.destroyed, 1);
}

}  // namespace
}  // namespace zrktest
