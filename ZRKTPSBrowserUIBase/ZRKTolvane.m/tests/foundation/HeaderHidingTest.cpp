/*
 * Compares what hiding does to a running command for two header classes. A registered test command
 * records its cancellation in static members, which the tests read after Hide. ZRKTPSHeader must
 * cancel the command while still shown, whereas ZRKTPSBasicBrowserHeaders must leave it running.
 */
#include "FrameFixture.h"
#include "ZRKCommand.h"
#include "ZRKDictionary.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSHeader.h"

#include <gtest/gtest.h>

namespace {

using zrktest::FrameFixture;

// A command that notes, when it is stopped, whether its header was still shown.
class WatchedCommand : public ZRKCommand {
 public:
  WatchedCommand() : ZRKCommand("ZRKTestWatchedCmd", ZRKCommandShared) {}

  void Cancel() override {
    ++cancels;
    // Read before the base Cancel runs, so the value reflects the moment the cancellation arrived.
    // A null watchedHeader gives false.
    headerShownAtCancel = watchedHeader && watchedHeader->IsShown();
    ZRKCommand::Cancel();
  }

  // Static because the command is made by a factory without arguments, so a test has no other way
  // to hand it the header.
  static inline ZRKCommandHeader* watchedHeader = nullptr;
  static inline int cancels = 0;
  static inline bool headerShownAtCancel = false;
};

ZRKCommand* CreateWatchedCommand() { return new WatchedCommand; }

// Enters the factory under the command name that both tests give their headers, which lets
// StartCommand find it.
const ZRKFillDictionary watchedCommandEntry("ZRKTestWatchedCmd", &CreateWatchedCommand);

class HeaderHidingTest : public FrameFixture {
 protected:
  void SetUp() override {
    WatchedCommand::cancels = 0;
    WatchedCommand::headerShownAtCancel = false;
  }

  // Shows the header and starts its command.
  ZRKCommand* ShowAndStart(ZRKCommandHeader* header) {
    // Set before the start, so that a cancellation at any later point can look at the right
    // header.
    WatchedCommand::watchedHeader = header;
    header->Show();
    return header->StartCommand();
  }
};

TEST_F(HeaderHidingTest, HidingATPSHeaderStopsItsCommandFirst) {
  auto* header = new ZRKTPSHeader("ZRKTestTPSHdr", "ZRKTolvaneTests", "ZRKTestWatchedCmd", nullptr, 0);
  ZRKCommand* command = ShowAndStart(header);
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(header->GetRunningCommand(), command);

  header->Hide();
  EXPECT_EQ(WatchedCommand::cancels, 1);
  EXPECT_TRUE(WatchedCommand::headerShownAtCancel) << "stopped only after the frame hid the header";
  EXPECT_EQ(header->GetRunningCommand(), nullptr);
  EXPECT_FALSE(header->IsShown());

  header->Show();
  EXPECT_TRUE(header->IsShown());
  // Still 1: showing the header again neither cancels a second time nor resets the count.
  EXPECT_EQ(WatchedCommand::cancels, 1);
}

TEST_F(HeaderHidingTest, HidingABasicBrowserHeaderLeavesItsCommandRunning) {
  auto* header =
      new ZRKTPSBasicBrowserHeaders("ZRKTestBasicHdr", "ZRKDfcBase", "ZRKTestWatchedCmd", nullptr, 0);
  ZRKCommand* command = ShowAndStart(header);
  ASSERT_NE(command, nullptr);

  header->Hide();
  EXPECT_EQ(WatchedCommand::cancels, 0);
  EXPECT_EQ(header->GetRunningCommand(), command);
  EXPECT_FALSE(header->IsShown());
}

}  // namespace
