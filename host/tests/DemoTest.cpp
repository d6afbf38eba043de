// The guided tour runs to its end and shows what it should: every header class in the header
// table, what each kind of check button wrote, the clipping plane off and on, and the contextual
// menu in review mode.
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace zrkframe::host::testing {
namespace {

using ::testing::Contains;
using Block = std::vector<std::string>;

// One run of the program with the argument demo serves the whole suite: SetUpTestSuite captures
// its exit status, standard output and standard error in result_, and the tests compare parts of
// that capture. The tests therefore depend on the tour's wording and spacing, but not on the order
// in which they run.
class DemoTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the suite's first test, so the child process is not started
  // again for each test. Holding a pointer delays that run until the suite begins, instead of
  // static initialization.
  static void SetUpTestSuite() { result_ = new ProcessResult(RunZrkframe({"demo"})); }
  static void TearDownTestSuite() {
    // The suite owns the result. Clearing the pointer leaves nothing dangling, and a repeat of the
    // suite fills it again in SetUpTestSuite.
    delete result_;
    result_ = nullptr;
  }

  // The submenu's title comes from the module's message catalogue, whose wording is its own.
  static std::vector<std::string> OutputWithoutTitles() {
    // Group 1 keeps the indentation, the word submenu and the one-word identifier; the space and
    // the quoted title after it are dropped. Any line of another form passes through regex_replace
    // unchanged, so menus can still be compared line by line.
    static const std::regex title("^(\\s*submenu \\S+) \".*\"$");
    std::vector<std::string> lines;
    for (const std::string& line : Lines(result_->out))
      lines.push_back(std::regex_replace(line, title, "$1"));
    return lines;
  }

  // Static because GoogleTest builds a new fixture object for each test, while the captured run
  // has to outlive them all.
  static ProcessResult* result_;
};

ProcessResult* DemoTest::result_ = nullptr;

TEST_F(DemoTest, RunsToTheEndWithoutErrors) {
  EXPECT_EQ(result_->exitStatus, 0) << result_->err;
  // Standard error is not expected to be empty: the tour provokes one assertion line there, which
  // another test counts. This check therefore looks at what ConsoleErrors picks out, and prints
  // the full text if it fails.
  EXPECT_TRUE(ConsoleErrors(result_->err).empty()) << result_->err;
  // An exit status of 0 alone would not show how far the tour got. The heading of step 7 shows
  // that the last step was reached, and the closing line shows that nothing was printed after it.
  EXPECT_THAT(Lines(result_->out), Contains("== 7/7: The contextual menu in review mode =="));
  EXPECT_EQ(Lines(result_->out).back(), "End of the tour.");
}

TEST_F(DemoTest, HeaderTableShowsEveryHeaderClass) {
  // TableRows takes the whole output and gives cells joined by " | ", so column padding does not
  // matter here. Each row is compared in full, its state included: a header listed as checked
  // instead of unchecked fails.
  const std::vector<std::string> rows = TableRows(result_->out);
  for (const char* row : {
           "ZRKTPSSavedActiveViewHdr | ZRKTPSActiveViewHeader | VR +++(+) | unchecked",
           "ZRKTPSSetVisuHdr | ZRKCommandHeader | VR +++(+) | command ready",
           "ZRKTPSDisplayCaptureHdr | ZRKTPSBasicBrowserHeaders | VR -++(+) | command ready",
           "TPSClippingPlane | ZRKTPSClippingPlaneHeader | V- -++(+) | checked",
           "TPSRemoveClipPlane | ZRKTPSBasicBrowserHeaders | VR -++(+) | command ready",
           "ZRKTPSCmdShowHdr | ZRKTPSBasicBrowserHeaders | VR -++(+) | command ready",
           "ZRKTPSShowNamesHdr | ZRKTPSBrowserCheckHeader | VR -++(+) | unchecked",
           "ZRKTPSKeepDisplayHdr | ZRKTPSKeepDisplayCheckHeader | VR -++(+) | checked",
           "ZRKTPSBrowserTreeHdr | ZRKDfuHeaderCheckPreference | VR -++(+) | checked",
           "ZRKTPSNavAddinHdr | ZRKTPSNavAddinCheckHeader | VR -++(+) | unchecked",
           "ZRKTPSShowCaptureHdr | ZRKTPSHeader | VR -++(+) | command ready",
       }) {
    EXPECT_THAT(rows, Contains(row));
  }
}

// Building the buttons is when the clipping-plane header learns the current capture's state.
// The tour runs in a temporary folder of a new name each time; what it shows is the same every
// time, fits a 100-column terminal, and the one failure line it shows is explained by its step.
TEST_F(DemoTest, ShowsTheSameOnEveryRunWithinAHundredColumns) {
  const ProcessResult again = RunZrkframe({"demo"});
  // This holds only while nothing that varies between runs is printed, such as the real folder
  // name, a time or a process number. The next two checks pin the placeholder that replaces the
  // folder.
  EXPECT_EQ(again.out, result_->out);
  EXPECT_THAT(Lines(result_->out),
              Contains("  saved: ZRKTPSCheckHdr -> <demo settings>/settings/ZRKTPSCheckHdr.zrkset"));
  EXPECT_THAT(Lines(result_->out), Contains("settings folder: <demo settings>"));
  // The limit is inclusive: a line of 100 passes and one of 101 fails. size() counts bytes, so a
  // character outside ASCII uses up more than one of them.
  for (const std::string& line : Lines(result_->out)) EXPECT_LE(line.size(), 100u) << line;
  const std::vector<std::string> failures = Lines(result_->err);
  // ASSERT stops the test here, because the next check reads failures[0], which does not exist
  // when nothing was written.
  ASSERT_EQ(failures.size(), 1u) << result_->err;
  EXPECT_THAT(failures[0], ::testing::StartsWith(">> ASSERTION FAILED BOOL IS FALSE"));
  // The tour wraps its explanation in the middle of the quoted message, so the expected text has a
  // line break after IS and is searched for in the whole output, not in single lines. Rewrapping
  // that paragraph means changing this string.
  EXPECT_THAT(result_->out,
              ::testing::HasSubstr("\">> ASSERTION FAILED BOOL IS\nFALSE ...<<\" shows on standard error"));
}

TEST_F(DemoTest, ToolbarBuildsEveryButtonAndTheClippingPlaneHeaderAsksTheServices) {
  const std::vector<std::string> lines = Lines(result_->out);
  EXPECT_TRUE(ContainsBlock(lines, {"zrkframe> toolbar", "toolbar: 11 buttons"}));
  // Three cells, where the header table has four, so this row comes from the toolbar's own table.
  EXPECT_THAT(TableRows(result_->out), Contains("TPSClippingPlane | ZRKTPSClippingPlaneHeader | checked"));
  // These lines are compared with their padding, so a change of column width shows up here. The
  // block ties the services calls to the building of the buttons: the state is set from the
  // capture (fromCapture=1), read back and displayed, and only then is the header reported as
  // checked.
  EXPECT_TRUE(ContainsBlock(lines, {"ZRKTPSCmdShowHdr           ZRKTPSBasicBrowserHeaders  command ready",
                                    "  services called: SetClippingPlaneState(on=1, fromCapture=1, option=0)",
                                    "  services called: GetClippingPlaneState()",
                                    "  services called: UpdateClippingPlaneDisplay(fromCapture=1, option=0)",
                                    "  header TPSClippingPlane: unchecked -> checked"}));
}

TEST_F(DemoTest, EachKindOfCheckButtonWritesWhereItShould) {
  const std::vector<std::string> lines = Lines(result_->out);
  // The renderer tells an unset key from one that holds a value: ShowTree_ZRKTPSWorkbench becomes
  // 0 from unset, while the second write of ShowHide reports the 1 left by the first.
  for (const char* line : {
           "  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)",
           "  setting written: ZRKTPSCheckHdr KeepDisplay = 1 (was unset)",
           "  setting written: ZRKDbrBrowsers ShowTree_ZRKTPSWorkbench = 0 (was unset)",
           "  preference written: ZRKTPSDisplayPrefs Highlight = 1 (was unset)",
           "  preference written: ZRKGWMSetVisu ShowHide = 1 (was unset)",
           "  preference written: ZRKGWMSetVisu ShowHide = 0 (was 1)",
           "  navigation add-in: headers made available",
           "  navigation add-in: headers made unavailable",
       }) {
    EXPECT_THAT(lines, Contains(line));
  }
  // Every header bound to the repository reads its key again, 0 when it holds nothing.
  EXPECT_TRUE(ContainsBlock(lines, {"  header ZRKTPSShowNamesHdr: unchecked -> checked",
                                    "  header ZRKTPSKeepDisplayHdr: checked -> unchecked"}));
  // Only the start is compared, since the rest of the line is the file's path.
  EXPECT_THAT(lines, Contains(::testing::StartsWith("  saved: ZRKTPSCheckHdr -> ")));
  EXPECT_THAT(lines, Contains(::testing::StartsWith("  saved: ZRKDbrBrowsers -> ")));
}

TEST_F(DemoTest, ClippingPlaneGoesOffAndOnThroughTheServices) {
  const std::vector<std::string> lines = Lines(result_->out);
  // Switching by hand passes fromCapture=0, unlike the toolbar step, which passes 1. Deactivation
  // comes before the new state is recorded.
  EXPECT_TRUE(
      ContainsBlock(lines, {"  services called: DeactivateClippingPlane()",
                            "  services called: SetClippingPlaneState(on=0, fromCapture=0, option=0)"}));
  EXPECT_THAT(lines, Contains("  header TPSClippingPlane: checked -> unchecked"));
  EXPECT_TRUE(
      ContainsBlock(lines, {"  services called: ActivateClippingPlane()",
                            "    with set 'Front annotations', capture 'Front capture', a transformation",
                            "  services called: SetClippingPlaneState(on=1, fromCapture=0, option=0)",
                            "    with set 'Front annotations', capture 'Front capture'"}));
  // The toolbar step prints this same line, so it is the block above, with its fromCapture=0, that
  // ties the change to switching the plane on again.
  EXPECT_THAT(lines, Contains("  header TPSClippingPlane: unchecked -> checked"));
  EXPECT_THAT(lines, Contains("  header ZRKTPSSavedActiveViewHdr: unchecked -> checked"));
}

TEST_F(DemoTest, ContextualMenuIsFilledOnlyInReviewMode) {
  const std::vector<std::string> lines = OutputWithoutTitles();
  // Each block pins the order of the entries as well as their presence. The first entry depends on
  // the set's display: Enable when it is disabled, Disable when it is enabled. A capture or a view
  // adds its own display command before ZRKTPSSetVisuHdr, and an annotation in refinement mode
  // keeps only the first and last entries. Outside review mode the call still returns S_OK, but no
  // entry appears before the next prompt.
  const struct {
    const char* name;
    Block menu;
  } cases[] = {
      {"outside review mode",
       {"zrkframe> menu Front annotations", "FillContextualMenu for 'Front annotations': succeeded (S_OK)",
        "menu ContextMenu", "", "zrkframe> mode review on"}},
      {"a set whose display is disabled",
       {"menu ContextMenu", "  separator AnnotSetDisplaySep", "  submenu AnnotSetDisplay",
        "    starter ZRKTPSEnableDisplayHdr", "    starter ZRKTPSCmdHideAllHdr",
        "    starter ZRKTPSCmdShowAllHdr", "    starter ZRKTPSCmdShowHdr", "    starter ZRKTPSSetVisuHdr",
        ""}},
      {"a capture of a set whose display is enabled",
       {"FillContextualMenu for 'Rear capture': succeeded (S_OK)", "menu ContextMenu",
        "  separator AnnotSetDisplaySep", "  submenu AnnotSetDisplay", "    starter ZRKTPSDisableDisplayHdr",
        "    starter ZRKTPSCmdHideAllHdr", "    starter ZRKTPSCmdShowAllHdr", "    starter ZRKTPSCmdShowHdr",
        "    starter ZRKTPSDisplayCaptureHdr", "    starter ZRKTPSSetVisuHdr", ""}},
      {"a view",
       {"FillContextualMenu for 'Front view': succeeded (S_OK)", "menu ContextMenu",
        "  separator AnnotSetDisplaySep", "  submenu AnnotSetDisplay", "    starter ZRKTPSEnableDisplayHdr",
        "    starter ZRKTPSCmdHideAllHdr", "    starter ZRKTPSCmdShowAllHdr", "    starter ZRKTPSCmdShowHdr",
        "    starter ZRKTPSDisplayLightViewHdr", "    starter ZRKTPSSetVisuHdr", ""}},
      {"an annotation in refinement mode",
       {"FillContextualMenu for 'Hole 12H7': succeeded (S_OK)", "menu ContextMenu",
        "  separator AnnotSetDisplaySep", "  submenu AnnotSetDisplay", "    starter ZRKTPSDisableDisplayHdr",
        "    starter ZRKTPSSetVisuHdr", ""}},
  };
  for (const auto& c : cases) EXPECT_TRUE(ContainsBlock(lines, c.menu)) << c.name;
  // The blocks above were compared without titles, so the raw output is used here to show that a
  // title is present; .+ asks for at least one character between the quotes.
  EXPECT_THAT(Lines(result_->out), Contains(::testing::MatchesRegex("  submenu AnnotSetDisplay \".+\"")));
}

}  // namespace
}  // namespace zrkframe::host::testing
