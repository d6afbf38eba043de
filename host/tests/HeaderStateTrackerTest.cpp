// The click report's view of the headers: what changed since it settled, in construction order,
// learnt from the frame's header state event.
#include "FrameTest.h"
#include "HeaderStateTracker.h"

#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrkframe::host {
namespace {

class HeaderStateTrackerTest : public zrktest::FrameTest {
 protected:
  // "ID: before -> now" for each change.
  std::vector<std::string> Changes() {
    std::vector<std::string> told;
    for (const HeaderStateTracker::Change& change : tracker_.TakeChanges().changed)
      told.push_back(change.header->GetID().str() + ": " + DescribeState(change.before) + " -> " +
                     DescribeState(change.now));
    return told;
  }

  ZRKCheckHeader* check_ = new ZRKCheckHeader("CheckHdr", "");
  ZRKCommandHeader* command_ = new ZRKCommandHeader("CommandHdr", "Module", "Cmd", nullptr, 1);
  HeaderStateTracker tracker_{Frame()};
};

TEST_F(HeaderStateTrackerTest, TellsWhatChangedSinceItSettledInConstructionOrder) {
  command_->SetCmdState(2);
  check_->SetCheck(1, 0);
  ZRKCheckHeader* later = new ZRKCheckHeader("LaterHdr", "");
  later->SetCheck(1, 0);  // constructed since: settled as it is, not told
  EXPECT_EQ(Changes(), (std::vector<std::string>{"CheckHdr: unchecked -> checked",
                                                 "CommandHdr: command ready -> command running"}));
  EXPECT_EQ(Changes(), std::vector<std::string>{});

  later->SetCheck(0, 0);
  check_->SetCheck(0, 0);
  check_->SetCheck(1, 0);  // back where it was: nothing to tell
  command_->BecomeUnavailable();
  EXPECT_EQ(Changes(),
            (std::vector<std::string>{"CommandHdr: command running -> command running, unavailable",
                                      "LaterHdr: checked -> unchecked"}));

  check_->SetCheck(0, 0);
  tracker_.Settle();
  EXPECT_EQ(Changes(), std::vector<std::string>{});
}

// A header that changed and then left the list is told as gone, not as changed; one listed and
// gone in between is told neither way; the others are followed still.
TEST_F(HeaderStateTrackerTest, HeadersListedAndGoneAreToldByTheirIds) {
  check_->SetCheck(1, 0);
  check_->Release();
  ZRKCommandHeader* listed = new ZRKCommandHeader("NewHdr", "Module", "Cmd", nullptr, 1);
  (new ZRKCommandHeader("BrieflyHdr", "Module", "Cmd", nullptr, 1))->Release();
  command_->SetCmdState(3);
  const HeaderStateTracker::Changes changes = tracker_.TakeChanges();
  ASSERT_EQ(changes.changed.size(), 1u);
  EXPECT_EQ(changes.changed[0].header, command_);
  EXPECT_EQ(changes.listed, std::vector<ZRKCommandHeader*>{listed});
  EXPECT_EQ(changes.gone, std::vector<std::string>{"CheckHdr"});
  listed->SetCmdState(2);
  EXPECT_EQ(Changes(), std::vector<std::string>{"NewHdr: command ready -> command running"});
}

}  // namespace
}  // namespace zrkframe::host
