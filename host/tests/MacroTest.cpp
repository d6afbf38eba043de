// Macros: a session recorded with `record capture FILE` replays with --replay in a new session
// and says whether it ended where the recording did.
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zrkframe::host::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The clicks change a setting, a preference and an object, so the macro has end states of
// different kinds to record. The last command fails on purpose, to show that a failed command
// stays out of the macro.
constexpr const char* kSession =
    "check ZRKTPSShowNamesHdr ShowNames 0; click ZRKTPSShowNamesHdr; "
    "prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 0; click ZRKTPSGlowHdr; click TPSClippingPlane; "
    "navaddin ZRKTPSNavAddinHdr; nonsense";

class MacroTest : public ::testing::Test {
 protected:
  std::string Folder(const std::string& name) const { return folder_.Path() + "/" + name; }

  ProcessResult Record(const std::string& commands, const std::string& settings = "recorded") const {
    return RunZrkframe({"--settings", Folder(settings), "-c",
                        "record capture " + macro_ + "; " + commands + "; record off"});
  }
  ProcessResult Replay(const std::string& settings) const {
    return RunZrkframe({"--settings", Folder(settings), "--script", macro_, "--replay"});
  }
  std::string MacroText() const {
    std::ifstream file(macro_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  TemporaryFolder folder_{"zrkframe-macro"};
  // Must stay below folder_: members are initialized in the order they are declared, and Folder()
  // reads folder_.
  std::string macro_ = Folder("session.zrk");
};

TEST_F(MacroTest, ARecordedSessionReplaysToTheSameStatesOnAFreshFolder) {
  const ProcessResult recorded = Record(kSession);
  EXPECT_THAT(Lines(recorded.out), Contains("record: capture"));
  EXPECT_THAT(Lines(recorded.out), Contains("macro written: " + macro_));

  const std::vector<std::string> lines = Lines(MacroText());
  // The commands that ran, in order, and not the one that failed nor the recording's own.
  EXPECT_TRUE(ContainsBlock(lines, {"check ZRKTPSShowNamesHdr ShowNames 0", "click ZRKTPSShowNamesHdr",
                                    "prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 0", "click ZRKTPSGlowHdr",
                                    "click TPSClippingPlane", "navaddin ZRKTPSNavAddinHdr"}))
      << MacroText();
  for (const char* state : {"#= header ZRKTPSShowNamesHdr checked", "#= header ZRKTPSGlowHdr checked",
                            "#= header TPSClippingPlane checked", "#= header ZRKTPSNavAddinHdr unchecked",
                            "#= setting ZRKTPSCheckHdr ShowNames 1", "#= preference ZRKTPSPrefs Glow 1"})
    EXPECT_THAT(lines, Contains(state)) << MacroText();
  EXPECT_THAT(MacroText(), ::testing::Not(HasSubstr("nonsense")));
  EXPECT_THAT(MacroText(), ::testing::Not(HasSubstr("record")));

  const ProcessResult replayed = Replay("fresh");
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_THAT(Lines(replayed.out), Contains(::testing::StartsWith("replay: as recorded (")));
  EXPECT_TRUE(ConsoleErrors(replayed.err).empty()) << replayed.err;
}

// While the macro runs, the frame's record state is replay, as the module sees it: a preference
// check header constructed then starts unchecked, whatever its default.
TEST_F(MacroTest, TheFrameIsInCaptureWhileRecordingAndInReplayWhileReplaying) {
  Record("prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 1");
  const ProcessResult replayed = Replay("fresh");
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_THAT(Lines(replayed.out),
              Contains("constructed ZRKDfuHeaderCheckPreference ZRKTPSTreeHdr: unchecked"));
  EXPECT_THAT(Lines(MacroText()), Contains("#= header ZRKTPSTreeHdr unchecked"));
}

TEST_F(MacroTest, AReplayThatDivergesSaysWhere) {
  Record(kSession);
  // The same folder again: the keys the first replay stored make the clicks turn them off.
  ASSERT_EQ(Replay("again").exitStatus, 0);
  const ProcessResult diverged = Replay("again");
  EXPECT_EQ(diverged.exitStatus, 1);
  const std::vector<std::string> lines = Lines(MacroText());
  const auto line = std::find(lines.begin(), lines.end(), "#= setting ZRKTPSCheckHdr ShowNames 1");
  ASSERT_NE(line, lines.end()) << MacroText();
  const std::string number = std::to_string(line - lines.begin() + 1);
  EXPECT_THAT(ConsoleErrors(diverged.err),
              Contains("zrkframe: " + macro_ + ":" + number +
                       ": replay diverged: setting ZRKTPSCheckHdr ShowNames is 0, "
                       "recorded 1"))
      << diverged.err;
  EXPECT_THAT(ConsoleErrors(diverged.err),
              Contains(HasSubstr(": header ZRKTPSShowNamesHdr is unchecked, recorded checked")));
}

TEST_F(MacroTest, BadMacrosAndPlacesAreRefusedWithTheirReason) {
  const std::string plain = Folder("plain.zrk");
  std::ofstream(plain) << "objects\n";
  const std::string link = Folder("link.zrk");
  ASSERT_EQ(symlink(plain.c_str(), link.c_str()), 0);
  const std::string fifo = Folder("fifo.zrk");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--script", plain, "--replay"}, "zrkframe: " + plain + " is not a macro: its first line is not "},
      {{"-c", "record capture " + link}, "zrkframe: -c:1: cannot record to '"},
      {{"-c", "record capture " + fifo}, "zrkframe: -c:1: cannot record to '"},
      {{"-c", "record capture " + Folder("a.zrk") + "; record capture " + Folder("b.zrk")},
       "zrkframe: -c:2: a macro is being recorded to '"},
      {{"-c", "record replay " + plain},
       "zrkframe: -c:1: usage: record macro FILE|capture [FILE]|replay|off"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"--settings", Folder("bad")};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = RunZrkframe(arguments);
    EXPECT_EQ(result.exitStatus, 1) << c.error;
    EXPECT_THAT(ConsoleErrors(result.err), Contains(::testing::StartsWith(c.error))) << result.err;
  }
  // The link's target is left as it was.
  std::ifstream target(plain);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "objects\n");
  EXPECT_EQ(RunZrkframe({"-c", "objects", "--replay"}).exitStatus, 2);
}

// A macro recorded when header states were written "checked (cmd 3)" or "cmd 0" still compares.
TEST_F(MacroTest, AnOlderMacroWithStatesInNumbersStillReplaysAsRecorded) {
  std::ofstream(macro_) << "# zrkframe macro: replay with zrkframe --script FILE --replay\n"
                           "prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 0\n"
                           "click ZRKTPSTreeHdr\n"
                           "#= header ZRKTPSTreeHdr \"checked (cmd 3)\"\n"
                           "#= header ZRKTPSCmdHideAllHdr \"cmd 0\"\n";
  const ProcessResult replayed = Replay("fresh");
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_THAT(Lines(replayed.out), Contains("replay: as recorded (2 states compared)")) << replayed.err;
}

// A key the macro's commands removed is recorded as unset, and a replay compares it as such.
TEST_F(MacroTest, AKeyRemovedWhileRecordingLeavesAnUnsetLine) {
  const ProcessResult recorded = RunZrkframe(
      {"--settings", Folder("recorded"), "-c",
       "header ZRKHostTestCountHdr ZRKHostTestModule ZRKHostTestCountCmd; click ZRKHostTestCountHdr; "
       "record capture " +
           macro_ +
           "; header ZRKHostTestForgetHdr ZRKHostTestModule ZRKHostTestForgetCmd; "
           "click ZRKHostTestForgetHdr; record off"});
  ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
  EXPECT_THAT(Lines(MacroText()), Contains("#= setting ZRKHostTestOwn Starts unset")) << MacroText();
}

// A macro is written to a new file put in place at the end: another name of the file it replaces
// keeps what it held and its mode.
TEST_F(MacroTest, RecordingOverAFileLeavesItsOtherNamesAsTheyWere) {
  const std::string other = Folder("other-name.zrk");
  std::ofstream(macro_) << "objects\n";
  ASSERT_EQ(chmod(macro_.c_str(), 0640), 0);
  ASSERT_EQ(link(macro_.c_str(), other.c_str()), 0);
  ASSERT_EQ(Record("check ZRKTPSShowNamesHdr ShowNames 0").exitStatus, 0);
  EXPECT_THAT(Lines(MacroText()), Contains("check ZRKTPSShowNamesHdr ShowNames 0"));
  std::ifstream kept(other);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "objects\n");
  struct stat status {};
  ASSERT_EQ(stat(other.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// A session that ends while recording finishes its macro: nothing recorded is lost.
TEST_F(MacroTest, TheEndOfTheSessionFinishesTheMacro) {
  RunZrkframe(
      {"--settings", Folder("recorded"), "-c",
       "record capture " + macro_ + "; check ZRKTPSShowNamesHdr ShowNames 0; click ZRKTPSShowNamesHdr"});
  EXPECT_THAT(Lines(MacroText()), Contains("#= header ZRKTPSShowNamesHdr checked")) << MacroText();
  EXPECT_EQ(Replay("fresh").exitStatus, 0);
}

}  // namespace
}  // namespace zrkframe::host::testing
