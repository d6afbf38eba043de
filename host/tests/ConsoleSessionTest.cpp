// zrkframe driven as a user drives it: -c, scripts, standard input; settings kept across runs.
#include "LineInput.h"
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zrkframe::host::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so each starts with its own settings folder. Runs
// within one test share that folder, which is how a later run sees what an earlier one saved.
class ConsoleSessionTest : public ::testing::Test {
 protected:
  // Starts a whole zrkframe process for the commands, separated by semicolons. Errors name their
  // place as -c:N, where N is the command's position, so adding a command in front shifts the
  // numbers a test expects.
  ProcessResult Run(const std::string& commands) const {
    return RunZrkframe({"--settings", settings_.Path(), "-c", commands});
  }

  TemporaryFolder settings_{"zrkframe-test-settings"};
};

// Compares whole lines, including the leading blanks that indent a command's effects.
bool HasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = Lines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One click in a first run; the second run on the same folder constructs the same header anew.
TEST_F(ConsoleSessionTest, ClickedSettingBoundHeaderShowsCheckedInTheNextRun) {
  // The rows differ in where the value goes. A plain prefcheck stores its key with the workbench
  // appended, Tree becoming Tree_ZRKTPSWorkbench, while the one with the word pref writes Glow
  // unchanged to the preferences. The constructed header still reports the short key.
  const struct {
    const char* construct;
    const char* written;
    std::vector<std::string> constructedAgain;
  } cases[] = {
      {"check ZRKTPSNamesHdr ShowNames 0",
       "  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)",
       {"constructed ZRKTPSBrowserCheckHeader ZRKTPSNamesHdr: checked", "  key ShowNames in ZRKTPSCheckHdr"}},
      {"keepdisplay ZRKTPSKeepHdr Keep 0",
       "  setting written: ZRKTPSCheckHdr Keep = 1 (was unset)",
       {"constructed ZRKTPSKeepDisplayCheckHeader ZRKTPSKeepHdr: checked", "  key Keep in ZRKTPSCheckHdr"}},
      {"prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 0",
       "  setting written: ZRKDbrBrowsers Tree_ZRKTPSWorkbench = 1 (was unset)",
       {"constructed ZRKDfuHeaderCheckPreference ZRKTPSTreeHdr: checked",
        "  key Tree in settings ZRKDbrBrowsers"}},
      {"prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 0",
       "  preference written: ZRKTPSPrefs Glow = 1 (was unset)",
       {"constructed ZRKDfuHeaderCheckPreference ZRKTPSGlowHdr: checked",
        "  key Glow in preferences ZRKTPSPrefs"}},
  };
  // The rows share one settings folder, so each needs a repository and key of its own: a repeated
  // pair would no longer be reported as "was unset".
  for (const auto& c : cases) {
    // Takes the ID out of the construct command: "check ZRKTPSNamesHdr ShowNames 0" loses its
    // first word here and is cut at the next blank below, giving "click ZRKTPSNamesHdr".
    const std::string id = std::string(c.construct).substr(std::string(c.construct).find(' ') + 1);
    const std::string click = "click " + id.substr(0, id.find(' '));

    const ProcessResult first = Run(std::string(c.construct) + "; " + click);
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_TRUE(HasLine(first.out, c.written)) << first.out;
    EXPECT_THAT(first.out, HasSubstr("  saved: ")) << first.out;

    // The command still passes 0 as its default, so a checked header can only come from the value
    // the first run saved.
    const ProcessResult second = Run(c.construct);
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_TRUE(ContainsBlock(Lines(second.out), c.constructedAgain)) << second.out;
  }
}

// Whoever opens a repository, the host reports and lists it: here a module's command, on a
// repository no command of the console names.
TEST_F(ConsoleSessionTest, AClickReportsAndSettingsListTheRepositoriesAModuleOpenedItself) {
  // The console is given only the module and its command. The repository ZRKHostTestOwn first
  // appears in the output, when the command runs.
  const ProcessResult result =
      Run("header ZRKHostTestHdr ZRKHostTestModule ZRKHostTestCountCmd; click ZRKHostTestHdr; settings");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> out = Lines(result.out);
  EXPECT_TRUE(HasLine(result.out, "  module loaded: ZRKHostTestModule")) << result.out;
  EXPECT_TRUE(HasLine(result.out, "  setting written: ZRKHostTestOwn Starts = 1 (was unset)")) << result.out;
  EXPECT_THAT(out, Contains(::testing::StartsWith("  saved: ZRKHostTestOwn -> "))) << result.out;
  // The click's own report names the repository too, in its written and saved lines. Skipping
  // those leaves the line that the settings command printed.
  const auto listed = std::find_if(out.begin(), out.end(), [](const std::string& line) {
    return line.find("ZRKHostTestOwn") != std::string::npos && line.find("saved") == std::string::npos &&
           line.find("written") == std::string::npos;
  });
  ASSERT_NE(listed, out.end()) << "settings does not list the module's repository:\n" << result.out;
}

TEST_F(ConsoleSessionTest, BasicHeadersStartTheirCommandsInZRKDfcBase) {
  // One basic header per row: the ID to click, the command it has to start, and the command's
  // account of what it did to the sample objects.
  const struct {
    const char* id;
    const char* command;
    const char* did;
  } cases[] = {
      {"ZRKTPSDisplayCaptureHdr", "ZRKTPSCmdCaptureDisplay", "displayed capture 'Front capture'"},
      {"ZRKTPSCmdHideAllHdr", "ZRKTPSCmdHideAll",
       "display disabled on 'Front annotations', 'Rear annotations'"},
      {"ZRKTPSCmdShowAllHdr", "ZRKTPSCmdShowAll",
       "display enabled on 'Front annotations', 'Rear annotations'"},
      {"ZRKTPSDisableDisplayHdr", "ZRKTPSCmdDisableDisplay", "display disabled on 'Front annotations'"},
      {"ZRKTPSEnableDisplayHdr", "ZRKTPSCmdEnableDisplay", "display enabled on 'Front annotations'"},
      {"ZRKTPSCmdShowHdr", "ZRKTPSCmdShow", "showed set 'Front annotations' and capture 'Front capture'"},
      {"TPSRemoveClipPlane", "ZRKTPSCmdRemoveClipPlane",
       "clipping of capture 'Front capture' off, plane removed from the viewer"},
      {"ZRKTPSSetVisuHdr", "ZRKTPSCmdSetVisu", "sets 'Front annotations' shown, 'Rear annotations' hidden"},
      {"ZRKTPSDisplayLightViewHdr", "ZRKTPSCmdDisplayLightView",
       "light view of set 'Front annotations': 4 captures, views and annotations"},
  };
  // Each header is clicked in a process of its own, so what one command hides or shows does not
  // carry over to the next row.
  for (const auto& c : cases) {
    const ProcessResult result = Run(std::string("click ") + c.id);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // The command's own line is expected ahead of the line that reports its start.
    EXPECT_TRUE(ContainsBlock(Lines(result.out), {std::string("  ") + c.command + ": " + c.did,
                                                  std::string("  command started: ") + c.command}))
        << result.out;
  }
}

TEST_F(ConsoleSessionTest, DisplayAndSetCurrentCaptureHeaderComesWithItsVariable) {
  // The same click runs twice, first with ZRK_VCUI_LA removed from the environment and then with
  // it set. Removing it explicitly matters, since a value inherited from the shell running the
  // tests would list the header in the first run too.
  const char* commands = "click ZRKTPSDisplayAndSetCurrentCaptureHdr";
  EXPECT_THAT(
      ConsoleErrors(
          RunZrkframe({"--settings", settings_.Path(), "-c", commands}, "", {{}, {"ZRK_VCUI_LA"}}).err),
      Contains("zrkframe: -c:1: unknown header ID 'ZRKTPSDisplayAndSetCurrentCaptureHdr'"));

  const ProcessResult result =
      RunZrkframe({"--settings", settings_.Path(), "-c", commands}, "", {{{"ZRK_VCUI_LA", ""}}, {}});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(HasLine(result.out,
                      "  ZRKTPSCmdDisplayAndSetCurrentCapture: displayed capture 'Front capture' and made it "
                      "the current object"))
      << result.out;
}

TEST_F(ConsoleSessionTest, DisplayCommandsChangeWhatTheMenuOffers) {
  // The three commands have to share one run, as the menu is expected to reflect the click before
  // it. Once display is disabled on the annotations, the menu must offer the header that enables
  // it and no longer the one that disables it.
  const ProcessResult result = Run("mode review on; click ZRKTPSDisableDisplayHdr; menu Front capture");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(HasLine(result.out, "    starter ZRKTPSEnableDisplayHdr")) << result.out;
  EXPECT_FALSE(HasLine(result.out, "    starter ZRKTPSDisableDisplayHdr")) << result.out;
}

TEST_F(ConsoleSessionTest, EachBadInputGivesItsErrorAndTheConsoleGoesOn) {
  // The script lies in the settings folder only so that it is removed with it.
  const std::string script = settings_.Path() + "/bad.zrk";
  // Each of the first seventeen lines has one mistake, and the list of errors below follows the
  // same order. A line added or moved here needs the same change there. The last two lines, a
  // comment and a valid command, must give no error.
  std::ofstream(script) << "foo\n"
                           "click NoSuchHdr\n"
                           "menu Nowhere\n"
                           "select Nowhere\n"
                           "click\n"
                           "mode review maybe\n"
                           "mode sideways on\n"
                           "record sideways\n"
                           "check \"\" Key\n"
                           "check ZRKTPSXHdr Key yes\n"
                           "clip ZRKTPSCmdShowHdr Front capture\n"
                           "menu \"Front capture\n"
                           "load ../evil\n"
                           "load NoSuchModule\n"
                           "unload NoSuchModule\n"
                           "unload ZRKTolvane\n"
                           "click ZRKTPS\x1b[2JHdr\n"
                           "# a comment, then a command that works\n"
                           "objects\n";
  const ProcessResult result = RunZrkframe({"--settings", settings_.Path(), "--script", script});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> errors = {
      "unknown command 'foo'",
      "unknown header ID 'NoSuchHdr'",
      "unknown object 'Nowhere'",
      "unknown object 'Nowhere'",
      "usage: click ID",
      "expected 'on' or 'off', not 'maybe'",
      "unknown mode 'sideways' (review, navaddin, refinement)",
      "unknown record state 'sideways' (macro, capture, replay, off)",
      "a header ID must not be empty",
      "DEFAULT must be an integer, not 'yes'",
      "header 'ZRKTPSCmdShowHdr' is not a ZRKTPSClippingPlaneHeader",
      "unterminated quote \" in 'menu \"Front capture'",
      "cannot load module '../evil'",
      "cannot load module 'NoSuchModule'",
      "module 'NoSuchModule' is not loaded",
      "cannot unload module 'ZRKTolvane'",
      "control character 0x1B in a command",
  };
  std::vector<std::string> placed;
  for (std::size_t line = 0; line < errors.size(); ++line)
    placed.push_back("zrkframe: " + script + ':' + std::to_string(line + 1) + ": " + errors[line]);
  // Comparing the whole list also shows that no line gave a second error and that the comment gave
  // none.
  EXPECT_EQ(ConsoleErrors(result.err), placed) << result.err;
  // Why a module was not loaded is the loader's to say, once, on the line before.
  const std::vector<std::string> err = Lines(result.err);
  for (const std::string module : {"../evil", "NoSuchModule"}) {
    const auto named = std::find_if(err.begin(), err.end(), [&](const std::string& line) {
      return line.find(": cannot load module '" + module + "'") != std::string::npos;
    });
    // The loader's line is read one place ahead of the match, so a match on the very first line
    // must stop the test here.
    ASSERT_NE(named, err.begin()) << result.err;
    EXPECT_THAT(*(named - 1), ::testing::StartsWith("ZRKModuleLoader: ")) << result.err;
    EXPECT_THAT(*(named - 1), HasSubstr('"' + module + '"')) << result.err;
  }
  // The module's headers are listed and the program links it: it stays, and says why.
  const auto refused =
      std::find(err.begin(), err.end(), "zrkframe: " + script + ":16: cannot unload module 'ZRKTolvane'");
  ASSERT_NE(refused, err.begin()) << result.err;
  EXPECT_THAT(*(refused - 1), HasSubstr("the listed headers ")) << result.err;
  EXPECT_THAT(*(refused - 1), HasSubstr("ZRKTPSDisplayCaptureHdr")) << result.err;
  EXPECT_THAT(*(refused - 1), HasSubstr("the program needs it")) << result.err;
  // Only the script's last command lists the objects, so this text proves that input was read to
  // its end.
  EXPECT_THAT(Lines(result.out), Contains(HasSubstr("Front capture"))) << "the console stopped early";
}

// The same commands go in as a script, on standard input and through -c, and the exit status must
// depend only on whether one of them failed.
TEST_F(ConsoleSessionTest, InputWithErrorsEndsWithStatusOneWhateverItCameFrom) {
  const std::string script = settings_.Path() + "/script.zrk";
  // In the second body a valid command follows the bad one, so a success at the end must not clear
  // the failure.
  for (const std::string body : {"headers\n", "headers\nnonsense\nheaders\n"}) {
    std::ofstream(script) << body;
    const int expected = body.find("nonsense") == std::string::npos ? 0 : 1;
    EXPECT_EQ(RunZrkframe({"--settings", settings_.Path(), "--script", script}).exitStatus, expected) << body;
    EXPECT_EQ(RunZrkframe({"--settings", settings_.Path()}, body).exitStatus, expected) << body;
    std::string commands = body;
    // With -c the semicolon takes the newline's place. The trailing one leaves an empty piece,
    // which is dropped and not treated as a command.
    std::replace(commands.begin(), commands.end(), '\n', ';');
    EXPECT_EQ(RunZrkframe({"--settings", settings_.Path(), "-c", commands}).exitStatus, expected) << body;
  }
}

// A FIFO at the repository's file or at its lock: nothing blocks, the click says its save failed,
// and the session ends with status 1 after trying once more.
TEST_F(ConsoleSessionTest, AClickWhoseSaveFailsSaysSoEndsWithStatusOneAndTriesAgainAtQuit) {
  // The path at which the host keeps the repository ZRKTPSCheckHdr. The folder is created
  // beforehand, since a FIFO has to be planted in it before zrkframe first runs.
  const std::string file = settings_.Path() + "/settings/ZRKTPSCheckHdr.zrkset";
  std::filesystem::create_directories(settings_.Path() + "/settings");
  for (const std::string& planted : {file, file + ".lock"}) {
    // mkfifo fails if the name is taken, so a lock file left by the pass before has to go first.
    // Nothing happens if there is none.
    std::filesystem::remove(file + ".lock");
    // Opening a FIFO normally waits for the other end. A host that opened it without looking at
    // its type would hang here instead of failing.
    ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
    const std::string failure = "cannot save " + file + ": " + planted + " is a FIFO, not a regular file";
    // Both kinds of input meet the same FIFO, and the expected errors differ only in the name of
    // the input, <stdin> or -c.
    for (const bool piped : {false, true}) {
      SCOPED_TRACE(planted + (piped ? ", piped" : ", -c"));
      const ProcessResult result =
          piped ? RunZrkframe(
                      {"--settings", settings_.Path()},
                      "click ZRKTPSCmdHideAllHdr\ncheck ZRKTPSNamesHdr ShowNames 0\nclick ZRKTPSNamesHdr\n")
                : Run("click ZRKTPSCmdHideAllHdr; check ZRKTPSNamesHdr ShowNames 0; click ZRKTPSNamesHdr");
      EXPECT_EQ(result.exitStatus, 1);
      // The value is still written in memory. Only the saving fails, so both the written line and
      // the save failure are expected.
      EXPECT_TRUE(HasLine(result.out, "  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)"))
          << result.out;
      EXPECT_TRUE(HasLine(result.out, "  save failed: " + failure)) << result.out;
      EXPECT_THAT(result.out, ::testing::Not(HasSubstr("  saved: "))) << result.out;
      const std::string input = std::string("zrkframe: ") + (piped ? "<stdin>" : "-c");
      // A FIFO at the file is reported as the check header first reads the repository.
      std::vector<std::string> errors;
      // The check is the second command, hence :2:. With the FIFO at the lock instead, that read
      // causes no error and the list starts with the click.
      if (planted == file) errors.push_back(input + ":2: the frame reported an error (above)");
      // The click is the third command. The error at quit comes after the input has ended, so it
      // names the file and no position.
      errors.push_back(input + ":3: not saved: ZRKTPSCheckHdr; kept in memory, saved again at quit");
      errors.push_back("zrkframe: not saved at quit: " + file + ": " + failure);
      EXPECT_EQ(ConsoleErrors(result.err), errors) << result.err;
    }
    ASSERT_EQ(::remove(planted.c_str()), 0);
    // With the FIFO gone nothing may be left under the repository's name, so neither the click nor
    // the attempt at quit wrote a file there.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

// With --json each command is one object: what the click wrote, that its save failed and why, and
// the command's failure; the text's lines are not there.
TEST_F(ConsoleSessionTest, JsonTellsEachCommandsEffectAndFailureAsOneObject) {
  const std::string file = settings_.Path() + "/settings/ZRKTPSCheckHdr.zrkset";
  std::filesystem::create_directories(settings_.Path() + "/settings");
  // Only the lock is blocked, so the check can still read the repository and succeeds, and the
  // click is the one command that fails.
  ASSERT_EQ(::mkfifo((file + ".lock").c_str(), 0644), 0);
  const ProcessResult result =
      RunZrkframe({"--settings", settings_.Path(), "--json", "-c",
                   "check ZRKTPSNamesHdr ShowNames 0; click ZRKTPSNamesHdr; objects"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> lines = Lines(result.out);
  // Three commands must give three lines, each a complete JSON object. The assertion also guards
  // the indexing below.
  ASSERT_EQ(lines.size(), 3u) << result.out;
  const auto check = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(check["command"], "check ZRKTPSNamesHdr ShowNames 0");
  EXPECT_EQ(check["ok"], true);
  EXPECT_EQ(check["effects"][0]["constructed"]["state"]["text"], "unchecked");
  const auto click = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(click["ok"], false);
  EXPECT_EQ(click["error"], "not saved: ZRKTPSCheckHdr; kept in memory, saved again at quit");
  const auto& written = click["effects"][0]["repositories"][0];
  // A key that was unset has null as its value before, and the new value is a list, here with the
  // single number 1.
  EXPECT_EQ(written["keys"][0], nlohmann::json({{"key", "ShowNames"}, {"before", nullptr}, {"now", {1}}}));
  EXPECT_EQ(written["saved"], false);
  EXPECT_THAT(written["save_failure"].get<std::string>(), HasSubstr("is a FIFO, not a regular file"));
  EXPECT_EQ(click["effects"][0]["headers_changed"][0]["now"]["text"], "checked");
  // The click's result is told wholly through its effects, so no text is left over. For objects it
  // is the other way round: no effects, and the listing in output.
  EXPECT_EQ(click["output"], "");
  const auto objects = nlohmann::json::parse(lines[2]);
  EXPECT_TRUE(objects["effects"].empty());
  EXPECT_THAT(objects["output"].get<std::string>(), HasSubstr("Front capture"));
  // JSON on standard output does not replace the plain message, which still goes to standard error
  // with its position.
  EXPECT_THAT(result.err,
              HasSubstr("zrkframe: -c:2: not saved: ZRKTPSCheckHdr; kept in memory, saved again at quit"));
}

TEST_F(ConsoleSessionTest, UnreadableScriptIsNamed) {
  const std::string missing = settings_.Path() + "/missing.zrk";
  const std::string endless = settings_.Path() + "/endless.zrk";
  // /dev/zero yields zero bytes without end and without a newline. Reading it as a line would
  // never finish, so the input has to be given up at kLineLimit.
  std::filesystem::create_symlink("/dev/zero", endless);
  // Three ways in which a script cannot be read: it is missing, it is a folder, or its first line
  // does not end. Only the last has a line number, as reading had begun.
  const struct {
    std::string script;
    std::string error;
  } cases[] = {
      {missing, "zrkframe: cannot read the script '" + missing + "': No such file or directory"},
      {settings_.Path(), "zrkframe: cannot read the script '" + settings_.Path() + "': it is a folder"},
      {endless, "zrkframe: " + endless + ":1: line longer than " +
                    std::to_string(zrkframe::host::kLineLimit) + " bytes; the rest of the input is not read"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = RunZrkframe({"--settings", settings_.Path(), "--script", c.script});
    EXPECT_EQ(result.exitStatus, 1) << c.script;
    // Exactly one error is allowed, so a failed read must not be followed by complaints about its
    // contents.
    EXPECT_EQ(ConsoleErrors(result.err), std::vector<std::string>{c.error}) << result.err;
  }
}

// What the frame and the module write on standard error while a command runs shows among that
// command's own lines, where it happened, when both streams go to one place.
TEST_F(ConsoleSessionTest, BothStreamsTogetherFollowTheOrderOfEvents) {
  // Each row names three neighbouring lines: one from standard output, the one standard error
  // adds, and the next from standard output. If output stayed in a buffer while the error was
  // written directly, the middle line would turn up elsewhere.
  const struct {
    std::vector<std::string> arguments;
    const char* before;
    ::testing::Matcher<std::string> during;
    ::testing::Matcher<std::string> after;
  } cases[] = {
      {{"demo"},
       "zrkframe> prefcheck ZRKTPSHighlightHdr ZRKTPSDisplayPrefs Highlight pref 0",
       ::testing::StartsWith(">> ASSERTION FAILED BOOL IS FALSE"),
       ::testing::StartsWith("constructed ZRKDfuHeaderCheckPreference ZRKTPSHighlightHdr: ")},
      {{"-c", "header ZRKTPSLostHdr NoSuchModule ZRKTPSCmdLost; click ZRKTPSLostHdr"},
       "click ZRKTPSLostHdr (ZRKTPSHeader)",
       HasSubstr("\"NoSuchModule\""),
       ::testing::Eq("  no command started")},
      {{"-c", "click ZRKTPSCmdHideAllHdr; nonsense; objects"},
       "  command started: ZRKTPSCmdHideAll",
       ::testing::StartsWith("zrkframe: -c:2: unknown command 'nonsense'"),
       ::testing::StartsWith("object ")},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"--settings", settings_.Path()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Streams::Together sends both streams to one place, so result.out holds the error lines as
    // well.
    const ProcessResult result = RunZrkframe(arguments, "", {}, Streams::Together);
    const std::vector<std::string> lines = Lines(result.out);
    const auto before = std::find(lines.begin(), lines.end(), c.before);
    // The line itself and the two behind it are read, so at least three must remain. A line that
    // was not found leaves none and fails here too.
    ASSERT_GE(std::distance(before, lines.end()), 3) << c.before << '\n' << result.out;
    EXPECT_THAT(*(before + 1), c.during) << result.out;
    EXPECT_THAT(*(before + 2), c.after) << result.out;
  }
}

// The commands a person is told of are all there, each with how it is typed.
TEST_F(ConsoleSessionTest, HelpListsEveryCommand) {
  const ProcessResult result = Run("help");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::vector<std::string> usages;
  // The usage is the first cell of a row. Cells are joined by a bar with blanks around it, so the
  // bars in "mode [review|navaddin|refinement on|off]" do not cut it short.
  for (const std::string& row : TableRows(result.out)) usages.push_back(row.substr(0, row.find(" | ")));
  // Each usage listed here must be in the table. A command that help shows beyond these does not
  // fail the test, so a new one has to be added by hand to be covered.
  for (const char* usage : {"help [COMMAND]",
                            "quit",
                            "exit",
                            "headers [ID]",
                            "toolbar",
                            "click ID",
                            "clip ID OBJECT",
                            "check ID KEY [DEFAULT]",
                            "keepdisplay ID KEY [DEFAULT]",
                            "prefcheck ID REPOSITORY KEY [pref] [DEFAULT]",
                            "navaddin ID",
                            "header ID MODULE COMMAND",
                            "objects",
                            "select OBJECT",
                            "menu OBJECT",
                            "mode [review|navaddin|refinement on|off]",
                            "record macro FILE|capture [FILE]|replay|off",
                            "workbench NAME",
                            "workshop NAME",
                            "settings [REPOSITORY]",
                            "log",
                            "load MODULE",
                            "unload MODULE"}) {
    EXPECT_THAT(usages, Contains(usage)) << result.out;
  }
  // Output that is no terminal is wrapped to 80 columns.
  for (const std::string& line : Lines(result.out)) EXPECT_LE(line.size(), 80u) << line;
}

// The workbench names the per-workbench key, a record capture or replay starts such a header
// unchecked, and the log holds what the module reported.
TEST_F(ConsoleSessionTest, FrameStateCommandsChangeWhatTheModuleReads) {
  using ::testing::StartsWith;
  // Each row is one run, and its lines may appear anywhere in the output. The record rows use a
  // default of 1: during a capture the header still starts unchecked, while after "record off" the
  // same command gives a checked one.
  const struct {
    const char* commands;
    std::vector<::testing::Matcher<std::string>> lines;
  } cases[] = {
      {"workbench ZRKOtherWorkbench; prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 0; click ZRKTPSTreeHdr",
       {"workbench: ZRKOtherWorkbench",
        "  setting written: ZRKDbrBrowsers Tree_ZRKOtherWorkbench = 1 (was unset)"}},
      {"record capture; prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 1",
       {"record: capture", "constructed ZRKDfuHeaderCheckPreference ZRKTPSTreeHdr: unchecked"}},
      {"record replay; record off; prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 1",
       {"record: replay", "record: off", "constructed ZRKDfuHeaderCheckPreference ZRKTPSTreeHdr: checked"}},
      {"clippingheader; mode navaddin on; clippingheader; clippingheader",
       {"CreateClippingPlaneHeader: succeeded (S_OK), none created (the header for these modes is listed already, or "
        "cannot be made)",
        "CreateClippingPlaneHeader: succeeded (S_OK), created ZRKTPSClippingPlaneHeader ZRKTPSClippingPlaneNavAddinHdr"}},
      {"mode refinement on; workshop ZRKOtherWorkshop; clippingheader; workshop TPSCapture; clippingheader",
       {"workshop: ZRKOtherWorkshop",
        "CreateClippingPlaneHeader: succeeded (S_OK), created ZRKTPSClippingPlaneHeader ZRKTPSClippingPlaneGWMReviewHdr"}},
      {"log; prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 0; log",
       {"the log is empty", StartsWith("error: >> ASSERTION FAILED BOOL IS FALSE:  [File: "
                                       "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKDfuHeaderCheckPreference:")}},
  };
  // The rows share the settings folder. The first stores its value under the key of
  // ZRKOtherWorkbench, so it does not affect the later rows that construct the same header under
  // the default workbench.
  for (const auto& c : cases) {
    const ProcessResult result = Run(c.commands);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Contains checks neither order nor number. The row with three clippingheader commands thus
    // shows that both outcomes occur, not which command gave which.
    for (const auto& line : c.lines) EXPECT_THAT(Lines(result.out), Contains(line)) << c.commands;
  }
}

// A typo is answered with the close name, and a name in the wrong case with the right one, for
// each kind of name the console takes.
TEST_F(ConsoleSessionTest, UnknownNamesComeWithTheNameMeant) {
  // Covers commands, header IDs, objects and modules. A different case is reported as such and not
  // as a typo, and q or \q is answered with the ways to leave. The message doubles the backslash
  // it quotes, so \q appears there as \\q.
  const struct {
    const char* command;
    const char* error;
  } cases[] = {
      {"clik ZRKTPSCmdHideAllHdr", "zrkframe: -c:1: unknown command 'clik' (did you mean 'click'?)"},
      {"Headers", "zrkframe: -c:1: unknown command 'Headers' ('headers' differs only in case)"},
      {"click ZRKTPSCmdHideAlHdr",
       "zrkframe: -c:1: unknown header ID 'ZRKTPSCmdHideAlHdr' (did you mean 'ZRKTPSCmdHideAllHdr'?)"},
      {"click tpsclippingplane",
       "zrkframe: -c:1: unknown header ID 'tpsclippingplane' ('TPSClippingPlane' differs only in case)"},
      {"select front capture",
       "zrkframe: -c:1: unknown object 'front capture' ('Front capture' differs only in case)"},
      {"menu Rear captur", "zrkframe: -c:1: unknown object 'Rear captur' (did you mean 'Rear capture'?)"},
      {"load ZRKDfcBse", "zrkframe: -c:1: cannot load module 'ZRKDfcBse' (did you mean 'ZRKDfcBase'?)"},
      {"help clik", "zrkframe: -c:1: unknown command 'clik' (did you mean 'click'?)"},
      {"q", "zrkframe: -c:1: unknown command 'q' (to leave, type 'quit' or 'exit', or press Ctrl-D)"},
      {"\\q", "zrkframe: -c:1: unknown command '\\\\q' (to leave, type 'quit' or 'exit', or press Ctrl-D)"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Run(c.command);
    EXPECT_EQ(result.exitStatus, 1) << c.command;
    // Other errors may accompany the expected one, which alone is looked for here.
    EXPECT_THAT(ConsoleErrors(result.err), Contains(c.error)) << result.err;
  }
  // A name that holds nothing yet is said to, with the close name meant; it is no name to
  // complete until something is stored under it.
  const ProcessResult repository = Run("settings ZRKTPSChekHdr");
  // Asking for a repository with nothing stored counts as an error, so a misspelt name in a script
  // does not pass unnoticed.
  EXPECT_EQ(repository.exitStatus, 1) << repository.err;
  EXPECT_THAT(
      ConsoleErrors(repository.err),
      Contains("zrkframe: -c:1: no settings or preferences are stored under 'ZRKTPSChekHdr' yet (did you "
               "mean 'ZRKTPSCheckHdr'?)"))
      << repository.err;
  // Merely asking about a name must not add it to the repositories listed on standard output.
  EXPECT_THAT(repository.out, ::testing::Not(HasSubstr("ZRKTPSChekHdr"))) << repository.out;
}

// help COMMAND gives the usage, what it does and an example (HelpExamplesTest runs each).
TEST_F(ConsoleSessionTest, HelpOnACommandShowsItsUsageAndAnExampleThatRuns) {
  const ProcessResult help = Run("help click; help headers");
  ASSERT_EQ(help.exitStatus, 0) << help.err;
  const std::vector<std::string> lines = Lines(help.out);
  // Usage, explanation and example are expected together and in this order.
  EXPECT_TRUE(
      ContainsBlock(lines, {"usage: click ID", "click the header listed under ID and tell what it did",
                            "example: click ZRKTPSCmdHideAllHdr"}))
      << help.out;
  // The help for headers has to explain the letters used in the table's flags column.
  EXPECT_THAT(lines, Contains(::testing::StartsWith("flags: V visible, R repeatable"))) << help.out;
}

// Every line of the header table fits a narrow terminal, and the full view of one header keeps
// what the table folds away.
TEST_F(ConsoleSessionTest, HeaderTableFitsAHundredColumnsAndOneHeaderShowsInFull) {
  // The prefcheck comes first to put a header with a very long ID into the table, which would push
  // a row past the limit if nothing were folded.
  const ProcessResult result =
      Run("prefcheck ZRKTPSDisplayAndSetCurrentCaptureHdr ZRKDbrBrowsers ShowTree 1; headers; "
          "headers ZRKTPSDisplayCaptureHdr");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  for (const std::string& line : Lines(result.out)) EXPECT_LE(line.size(), 100u) << line;
  // Each row comes back as its cells joined by " | ", so a field of the full view reads
  // "repeatable | 1" whatever the column widths are.
  const std::vector<std::string> rows = TableRows(result.out);
  for (const char* row :
       {"module | ZRKDfcBase", "command class | ZRKTPSCmdCaptureDisplay", "mode navaddin (4) | unavailable",
        "mode unused (8) | available", "mode part (32) | available (the current mode)",
        "state | command ready (command state 0)", "repeatable | 1"})
    EXPECT_THAT(rows, Contains(row)) << result.out;
}

// --help says where things go and how to start, with examples that run as they stand.
TEST_F(ConsoleSessionTest, HelpOptionNamesTheEnvironmentAndGivesExamples) {
  const ProcessResult help = RunZrkframe({"--help"});
  ASSERT_EQ(help.exitStatus, 0);
  // Two blanks in front and one behind match the variable's entry in the list, not a mention of it
  // in running text.
  for (const char* variable : {"ZRK_SETTINGS_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "ZRK_MODULE_PATH",
                               "ZRK_RESOURCE_PATH", "ZRK_DEVELOPMENT_STAGE"})
    EXPECT_THAT(help.out, HasSubstr("  " + std::string(variable) + " ")) << variable;
  const std::vector<std::string> lines = Lines(help.out);
  const auto examples = std::find(lines.begin(), lines.end(), "Examples:");
  ASSERT_NE(examples, lines.end()) << help.out;
  // Takes the first line under the heading and keeps what lies between its first and last double
  // quote, the commands given to -c. Another first example, or one without quotes, would break
  // this and the check of its output below.
  const std::string first = examples[1].substr(examples[1].find('"') + 1);
  // The example runs against the test's own settings folder, so it does not touch the user's
  // settings, and the header it clicks starts out unchecked.
  const ProcessResult run = Run(first.substr(0, first.rfind('"')));
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("header ZRKTPSShowNamesHdr: unchecked -> checked"));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 100u) << line;
}

// Outside a terminal any error reported ends the run with status 1, whoever reported it: the
// console, the frame (a module that cannot be loaded, a settings file that cannot be read), or a
// platform call that failed.
TEST_F(ConsoleSessionTest, EveryErrorReportedEndsTheRunWithStatusOne) {
  // A regular file is later passed as the settings folder, to provoke the error for a path of the
  // wrong kind.
  const std::string file = settings_.Path() + "/a-file";
  std::ofstream(file) << "not a folder\n";
  // The damaged repository gets a folder of its own, so the rows that use the fixture's folder do
  // not meet it.
  const TemporaryFolder corrupt("zrkframe-corrupt");
  std::filesystem::create_directories(corrupt.Path() + "/settings");
  std::ofstream(corrupt.Path() + "/settings/ZRKTPSCheckHdr.zrkset") << "garbage\n";
  // The position in the message tells who noticed the failure. -c:2 is the click that needed the
  // missing module. The damaged file is read by a command that reports no effects, so its error
  // appears without a position when the run ends.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {"MissingModule",
       {"--settings", settings_.Path(), "-c", "header ZRKTPSLostHdr NoSuchModule Lost; click ZRKTPSLostHdr"},
       "zrkframe: -c:2: the frame reported an error (above)"},
      {"SettingsFolderIsAFile",
       {"--settings", file, "-c", "objects"},
       "zrkframe: the settings folder '" + file + "' is not a folder"},
      // Read by a command that tells no effect: the run's end says it.
      {"CorruptSettingsFile",
       {"--settings", corrupt.Path(), "-c", "settings ZRKTPSCheckHdr"},
       "zrkframe: the frame reported an error (above)"},
      {"ClipOnAView",
       {"--settings", settings_.Path(), "-c", "clip TPSClippingPlane Front view"},
       "zrkframe: -c:1: the clipping-plane header TPSClippingPlane did not take 'Front view': failed: not what it "
       "expected (E_UNEXPECTED)"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = RunZrkframe(c.arguments);
    EXPECT_EQ(result.exitStatus, 1) << c.name << '\n' << result.err;
    // The frame may print details of its own, so the expected line only has to be among the
    // console's errors.
    EXPECT_THAT(ConsoleErrors(result.err), Contains(c.error)) << c.name << '\n' << result.err;
  }
}

// A full disk is an error even for --help; a reader that went away (a pager that quit) is not,
// and the run ends quietly rather than killed by SIGPIPE.
TEST_F(ConsoleSessionTest, OutputThatCannotBeWrittenIsAnErrorUnlessItsReaderWentAway) {
  // /dev/full is a Linux device on which each write fails for lack of space. The four forms cover
  // answers given without starting the frame as well as a command and the demo.
  for (const char* arguments : {"--help", "--version", "-c objects", "demo"}) {
    const ProcessResult full =
        RunShell(std::string("zrkframe ") + arguments + " > /dev/full", settings_.Path());
    EXPECT_EQ(full.exitStatus, 1) << arguments;
    EXPECT_THAT(ConsoleErrors(full.err),
                Contains("zrkframe: cannot write to standard output: No space left on device"))
        << arguments << '\n'
        << full.err;
  }
  // Makes 301 help commands in one line. Their output is larger than the 64 KiB a Linux pipe
  // normally holds, so zrkframe cannot finish before it notices that nobody reads.
  std::string helps = "help";
  for (int i = 0; i < 300; ++i) helps += "; help";
  // The status is saved inside the braces because the pipeline itself would report that of true.
  // The final cat prints the status and then the error text, so an output of just "0" shows both a
  // normal end and silence.
  const ProcessResult gone = RunShell(
      "{ zrkframe -c '" + helps + "' 2> err.txt; echo $? > status.txt; } | true; cat status.txt err.txt",
      settings_.Path());
  EXPECT_EQ(gone.out, "0\n") << gone.err;
}

TEST_F(ConsoleSessionTest, QuitStopsTheInput) {
  // Running "nonsense" would give an error and status 1, so a status of 0 shows that nothing after
  // quit was executed.
  const ProcessResult result = Run("quit; nonsense");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_TRUE(ConsoleErrors(result.err).empty()) << result.err;
}

TEST(CommandLineTest, BadOptionsAreNamedWithStatusTwo) {
  // Status 2 is for a command line that cannot be understood, as opposed to 1 for a session in
  // which something failed. If two sources of input are given, the message names the surplus
  // argument in parentheses.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--z"}, "zrkframe: unknown option '--z'"},
      {{"demo", "again.zrk"}, "zrkframe: only one of --script, -c and demo can be given (again.zrk)"},
      {{"--script"}, "zrkframe: option '--script' needs a value"},
      {{"--version=2"}, "zrkframe: option '--version' takes no value"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = RunZrkframe(c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << c.error;
    // One mistake gives one message, so the full list of errors is compared.
    EXPECT_EQ(ConsoleErrors(result.err), std::vector<std::string>{c.error}) << result.err;
  }
}

TEST(CommandLineTest, HelpAndVersionAnswerWithoutStartingTheFrame) {
  // No settings folder is passed, as these options are answered before one is needed.
  const ProcessResult help = RunZrkframe({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: zrkframe [OPTION]... [--script FILE"));
  const ProcessResult version = RunZrkframe({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // The whole output is compared, so nothing may be printed besides the version line.
  EXPECT_EQ(version.out, std::string("zrkframe ") + ZRKFRAME_VERSION + "\n");
}

TEST(SettingsFolderTest, OptionWinsOverTheEnvironmentWhichWinsOverTheConfigFolder) {
  const TemporaryFolder fromOption("zrkframe-option"), fromEnvironment("zrkframe-environment"),
      config("zrkframe-config");
  // Removes ZRK_SETTINGS_DIR as well as setting the config folder, as a value inherited from the
  // shell running the tests would win over it.
  const ProcessEnvironment configOnly{{{"XDG_CONFIG_HOME", config.Path()}}, {"ZRK_SETTINGS_DIR"}};
  // Below the config folder the host uses a subfolder of its own, zrktolvane. A folder named by
  // the variable or the option is used exactly as given.
  EXPECT_TRUE(HasLine(RunZrkframe({"-c", "settings"}, "", configOnly).out,
                      "settings folder: " + config.Path() + "/zrktolvane"));
  // Both variables are set here, so the result shows which wins. The last run keeps this
  // environment and adds the option, which has to beat both.
  const ProcessEnvironment environment{
      {{"ZRK_SETTINGS_DIR", fromEnvironment.Path()}, {"XDG_CONFIG_HOME", config.Path()}}, {}};
  EXPECT_TRUE(HasLine(RunZrkframe({"-c", "settings"}, "", environment).out,
                      "settings folder: " + fromEnvironment.Path()));
  EXPECT_TRUE(HasLine(RunZrkframe({"--settings", fromOption.Path(), "-c", "settings"}, "", environment).out,
                      "settings folder: " + fromOption.Path()));
}

}  // namespace
}  // namespace zrkframe::host::testing
