// Two zrkframe processes on one settings folder: what one saves shows in the other while it waits
// for a line, unless it was started with --no-watch; scripts wait for it with `wait`.
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zrkframe::host::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// On a folder with nothing stored the header starts unchecked, so one click takes it to checked
// and stores ShowNames = 1. A second click on the same folder would turn it off again, so each
// test clicks once.
constexpr const char* kConstruct = "check ZRKTPSShowNamesHdr ShowNames 0";
constexpr const char* kConstructed = "constructed ZRKTPSBrowserCheckHeader ZRKTPSShowNamesHdr: unchecked\n";
constexpr const char* kHeaderChecked = "  header ZRKTPSShowNamesHdr: unchecked -> checked\n";

class LiveFollowTest : public ::testing::Test {
 protected:
  // The other process: constructs the same header and clicks it, which saves.
  void ClickElsewhere() const {
    const ProcessResult other = RunZrkframe(
        {"--settings", settings_.Path(), "-c", std::string(kConstruct) + "; click ZRKTPSShowNamesHdr"});
    // A fatal failure here leaves only this helper: the calling test is marked failed but goes on
    // to its next statement.
    ASSERT_EQ(other.exitStatus, 0) << other.out << other.err;
  }

  // Puts the shared folder before the test's own arguments, so that the process started here and
  // the one in ClickElsewhere meet on the same settings. With an empty list the process takes its
  // commands from what is typed.
  std::vector<std::string> Arguments(std::vector<std::string> more) const {
    more.insert(more.begin(), {"--settings", settings_.Path()});
    return more;
  }

  // Made anew for each test, so ShowNames is unset when a test begins.
  TemporaryFolder settings_{"zrkframe-follow-settings"};
};

TEST_F(LiveFollowTest, AClickInOneProcessShowsInTheOtherWithNothingTypedThere) {
  // The order matters: the header must be there, unchecked, before the other process saves.
  // Constructed after the save, it would start from the stored 1 and have no change to show.
  RunningZrkframe waiting(Arguments({}));
  waiting.Type(kConstruct);
  ASSERT_TRUE(waiting.ReadUntil(kConstructed)) << waiting.Unconsumed();

  ClickElsewhere();
  // The heading names the repository and its file; the lines under it are the click report's.
  ASSERT_TRUE(waiting.ReadUntil("saved by another process: ZRKTPSCheckHdr -> " + settings_.Path() +
                                "/settings/ZRKTPSCheckHdr.zrkset\n"))
      << waiting.Unconsumed();
  ASSERT_TRUE(waiting.ReadUntil("  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)\n"))
      << waiting.Unconsumed();
  ASSERT_TRUE(waiting.ReadUntil(kHeaderChecked)) << waiting.Unconsumed();
  waiting.Type("quit");
  EXPECT_EQ(waiting.Finish(), 0);
  // Error lines begin with "zrkframe:", while the prompt is "zrkframe> ", so this finds errors
  // only.
  EXPECT_THAT(waiting.Unconsumed(), Not(HasSubstr("zrkframe:")));
}

TEST_F(LiveFollowTest, WithNoWatchNothingShowsAndTheRepositoryKeepsWhatItRead) {
  RunningZrkframe waiting(Arguments({"--no-watch"}));
  waiting.Type(kConstruct);
  ASSERT_TRUE(waiting.ReadUntil(kConstructed)) << waiting.Unconsumed();
  ClickElsewhere();
  // Followed, the change would show before this command's output: it was saved before.
  waiting.Type("settings ZRKTPSCheckHdr");
  waiting.Type("quit");
  EXPECT_EQ(waiting.Finish(), 0);
  // Looked for only once the process has ended, when no late output can still arrive to prove the
  // absence wrong.
  EXPECT_THAT(waiting.Unconsumed(), Not(HasSubstr("saved by another process")));
  EXPECT_THAT(waiting.Unconsumed(), HasSubstr("settings ZRKTPSCheckHdr (" + settings_.Path() +
                                              "/settings/ZRKTPSCheckHdr.zrkset)\n  nothing stored\n"));

  // A new process reads the file afresh. Its 1 shows that "nothing stored" above came from what
  // the waiting process had in memory, not from a click that failed to save.
  const ProcessResult started = RunZrkframe(Arguments({"-c", "settings ZRKTPSCheckHdr"}));
  EXPECT_THAT(started.out, HasSubstr("  ShowNames = 1\n")) << "the click was saved";
}

TEST_F(LiveFollowTest, AScriptWaitsForAHeaderToChangeAndGoesOnAtOnce) {
  const TemporaryFolder scripts("zrkframe-follow-script");
  const std::string script = scripts.Path() + "/wait.zrk";
  // The 60 seconds are only a limit: the wait ends as soon as the header changes, and the settings
  // command after it then prints the new value.
  std::ofstream(script) << kConstruct << "\nwait 60 ZRKTPSShowNamesHdr\nsettings ZRKTPSCheckHdr\n";
  RunningZrkframe waiting(Arguments({"--script", script}));
  ASSERT_TRUE(waiting.ReadUntil(kConstructed)) << waiting.Unconsumed();
  ClickElsewhere();
  ASSERT_TRUE(waiting.ReadUntil(kHeaderChecked)) << waiting.Unconsumed();
  ASSERT_TRUE(waiting.ReadUntil("  ShowNames = 1\n")) << waiting.Unconsumed();
  // Status 0 also shows that the wait did not run out, as that would end the run with 1.
  EXPECT_EQ(waiting.Finish(), 0);
}

// Outside a terminal Ctrl-C ends the run where it is, with the status shells give an
// interrupted program; what was in memory is still saved, and nothing after the wait runs.
TEST_F(LiveFollowTest, CtrlCEndsAWaitingScriptWithStatus130) {
  RunningZrkframe waiting(Arguments({"-c", "objects; wait 600; headers"}));
  // Output of the first command, so the run is known to have started its commands before it is
  // interrupted.
  ASSERT_TRUE(waiting.ReadUntil("Front capture")) << waiting.Unconsumed();
  waiting.Interrupt();
  // 130 is 128 plus 2, the number of SIGINT.
  EXPECT_EQ(waiting.Finish(), 130);
  EXPECT_NE(waiting.Unconsumed().find("zrkframe: -c:2: interrupted"), std::string::npos)
      << waiting.Unconsumed();
  // The headers command would list this ID, so its absence shows that the third command never ran.
  EXPECT_EQ(waiting.Unconsumed().find("ZRKTPSCmdHideAllHdr"), std::string::npos) << waiting.Unconsumed();
}

TEST_F(LiveFollowTest, WaitChecksItsSecondsAndFailsWhenTheHeaderDidNotChange) {
  // The cases sit at the edges of the rule: 86401 is one past the limit, 0.0001 has four decimals,
  // and .5 may drop the digit before the point while 1. may not drop the one after it. An unknown
  // ID is refused even with 0 seconds.
  const struct {
    const char* commands;
    int exitStatus;
    const char* error;  // null: none
  } cases[] = {
      {"wait 0", 0, nullptr},
      {"wait 0.25", 0, nullptr},
      {"wait .5", 0, nullptr},
      {"check ZRKTPSShowNamesHdr ShowNames 0; wait 0.1 ZRKTPSShowNamesHdr", 1,
       "zrkframe: -c:2: header ZRKTPSShowNamesHdr is still unchecked after 0.1 seconds"},
      {"wait 0 ZRKTPSNoSuchHdr", 1, "zrkframe: -c:1: unknown header ID 'ZRKTPSNoSuchHdr'"},
      {"wait -1", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '-1'"},
      {"wait 1e3", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '1e3'"},
      {"wait 86401", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '86401'"},
      {"wait 0.0001", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '0.0001'"},
      {"wait 1.", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '1.'"},
      {"wait .", 1,
       "zrkframe: -c:1: seconds must be a number from 0 to 86400 with at most 3 decimals, not '.'"},
  };
  // The cases share one folder, but none of them clicks, so ShowNames stays unset and their order
  // does not matter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    const ProcessResult result = RunZrkframe(Arguments({"-c", c.commands}));
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    const std::vector<std::string> errors = ConsoleErrors(result.err);
    if (c.error) {
      // Compares the whole list, so a second error line would fail the case too.
      EXPECT_EQ(errors, std::vector<std::string>{c.error});
    } else {
      EXPECT_TRUE(errors.empty()) << result.err;
    }
  }
}

}  // namespace
}  // namespace zrkframe::host::testing
