// The settings as a user handles them on the console: reset to the defaults of the bound
// headers, followed by the headers of the process that resets and of one that only waits; a
// profile exported and imported; copies of damaged files listed and restored.
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace zrkframe::host::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Binary mode keeps the bytes as stored, so comparisons are exact. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content of the file. The temporary stream is destroyed at the end of the
// statement, which flushes and closes it, so a process started afterwards reads the complete
// bytes.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The text after the first line that starts with heading; empty when there is none.
std::string After(const std::string& text, const std::string& heading) {
  // The newline in front ties the match to the start of a line, so a heading on the very first
  // line of text is not found. Only that newline is dropped: "a\nreset 1 key\nb" searched for
  // "reset " gives "reset 1 key\nb", with the heading line still in it.
  const std::size_t at = text.find("\n" + heading);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

class SettingsCommandsTest : public ::testing::Test {
 protected:
  // The list is taken by value, so the option pair can go in front without touching the caller's
  // arguments. An empty list leaves just the settings folder, which is how the tests start a
  // console that then takes typed commands.
  std::vector<std::string> In(const TemporaryFolder& folder, std::vector<std::string> more) const {
    more.insert(more.begin(), {"--settings", folder.Path()});
    return more;
  }
  // Each call is a process of its own on the same folder, so only what was stored carries over and
  // a second call acts as a restart. Commands separated by semicolons share one process, and
  // errors count them: "-c:2" is the second.
  ProcessResult Run(const std::string& commands) const {
    return RunZrkframe(In(settings_, {"-c", commands}));
  }

  // gtest builds a new fixture object for each test, so this member is constructed anew and the
  // runs inside one test share it.
  TemporaryFolder settings_{"zrkframe-settings-commands"};
};

// Stored keys and keys that only headers read, before, between and after one another, a key read
// by two headers, and a per-workbench header's keys of this workbench and of another: one list in
// key order, each key with every header bound to it.
TEST_F(SettingsCommandsTest, TheListingGivesEveryStoredAndBoundKeyInKeyOrderWithItsHeaders) {
  // B and D are stored first, then headers bind A, C and E, so the order of the commands cannot
  // produce the sorted list by chance. A falls before the stored keys, C between them and E after
  // them.
  const ProcessResult result =
      Run("set ZRKTPSCheckHdr B 1; set ZRKTPSCheckHdr D 0; check ZRKTPSAHdr A 1; check ZRKTPSCHdr C 0; "
          "check ZRKTPSEHdr E 1; check ZRKTPSD1Hdr D 1; check ZRKTPSD2Hdr D 5; "
          "prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 1; set ZRKDbrBrowsers Alpha 1; "
          "set ZRKDbrBrowsers Tree_Other 2; set ZRKDbrBrowsers Zed 3; settings");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string folder = settings_.Path();
  // Alpha, B and Zed have no header and so no bound line. D stores 0 against a default of 1, hence
  // "changed". The defaults 1 and 5 of its two headers appear as one default, 1, while 1 against 0
  // is listed as "defaults differ" in a later test. Tree_Other belongs to another workbench and
  // still names the header that reads Tree there.
  EXPECT_TRUE(ContainsBlock(
      Lines(result.out),
      {"settings ZRKDbrBrowsers (" + folder + "/settings/ZRKDbrBrowsers.zrkset)", "  Alpha = 1",
       "  Tree_Other = 2", "    bound: ZRKTPSTreeHdr unchecked, per workbench; default 1, changed",
       "  Tree_ZRKTPSWorkbench (nothing stored)",
       "    bound: ZRKTPSTreeHdr unchecked, per workbench; default 1", "  Zed = 3",
       "settings ZRKTPSCheckHdr (" + folder + "/settings/ZRKTPSCheckHdr.zrkset)", "  A (nothing stored)",
       "    bound: ZRKTPSAHdr checked; default 1", "  B = 1", "  C (nothing stored)",
       "    bound: ZRKTPSCHdr unchecked; default 0", "  D = 0",
       "    bound: ZRKTPSD1Hdr unchecked, ZRKTPSD2Hdr unchecked; default 1, changed", "  E (nothing stored)",
       "    bound: ZRKTPSEHdr checked; default 1"}))
      << result.out;
}

// One way to bind the header ZRKTPSNamesHdr, with the repository and key needed to predict the
// printed lines. Every row uses that same header and the default 1, so a single test body serves
// them all.
struct BoundHeaderRow {
  // Becomes part of the test name, so it may hold only letters, digits and underscores, and must
  // be unique together with the scope.
  const char* name;
  const char* construct;  // a header bound with the default 1
  const char* repository;
  const char* key;  // the key it reads in the workbench of the console
  // Chooses the word "preference" over "setting" in the expected lines, and tells the test that a
  // living header will not follow a change.
  bool preferences;
};

// ResetCaseName uses the numeric value as an index into its own list of names, so the two orders
// must stay the same.
enum class Scope { Key, Repository, Everything };

struct ResetCase {
  BoundHeaderRow row;
  Scope scope;
};

// The second and fourth rows share repository and key and differ only by the word pref, which
// moves the value from the settings to the preferences. In the third row the command says Names,
// but the key stored is Names_ZRKTPSWorkbench, so commands and expected lines must use the longer
// name.
constexpr BoundHeaderRow kRows[] = {
    {"BrowserCheckHeader", "check ZRKTPSNamesHdr ShowNames 1", "ZRKTPSCheckHdr", "ShowNames", false},
    {"PreferenceHeaderOnSettings", "prefcheck ZRKTPSNamesHdr ZRKTPSDisplay Names 1", "ZRKTPSDisplay", "Names",
     false},
    {"PerWorkbenchKey", "prefcheck ZRKTPSNamesHdr ZRKDbrBrowsers Names 1", "ZRKDbrBrowsers",
     "Names_ZRKTPSWorkbench", false},
    {"PreferenceRepository", "prefcheck ZRKTPSNamesHdr ZRKTPSDisplay Names pref 1", "ZRKTPSDisplay", "Names",
     true},
};

class ResetTest : public SettingsCommandsTest, public ::testing::WithParamInterface<ResetCase> {
 protected:
  // The three commands reach differently far, yet the folder holds just the one key the click
  // stored, so each must report exactly one key reset.
  std::string ResetCommand() const {
    const BoundHeaderRow& row = GetParam().row;
    switch (GetParam().scope) {
      case Scope::Key: return std::string("reset ") + row.repository + " " + row.key;
      case Scope::Repository: return std::string("reset ") + row.repository;
      case Scope::Everything: return "reset --all";
    }
    // Every Scope has returned by now; this gives the function a value on the path after the
    // switch.
    return {};
  }
  // Null stands for the click and a value for the reset. For the first row, Written(nullptr) ends
  // in "ShowNames = 0 (was unset)" and Written("0") in "ShowNames = 1 (was 0)".
  std::string Written(const char* was) const {
    const BoundHeaderRow& row = GetParam().row;
    return std::string("  ") + (row.preferences ? "preference" : "setting") + " written: " + row.repository +
           " " + row.key + " = " + (was ? "1 (was " + std::string(was) + ")" : "0 (was unset)");
  }
  // How the header shows checked or unchecked.
  std::string State(bool checked) const { return checked ? "checked" : "unchecked"; }
};

// The header starts checked (its default, nothing stored); a click elsewhere stores 0; the reset
// stores the default 1 again. Settings-bound headers follow, in the process that resets and in
// the one that waits; a preference-bound header reads its value once, when constructed, and the
// reset says that it shows the default from the next start, as a restart then shows.
TEST_P(ResetTest, TheBoundHeadersHereAndInAWaitingProcessShowTheDefaultAgain) {
  const BoundHeaderRow& row = GetParam().row;
  RunningZrkframe waiting(In(settings_, {}));
  waiting.Type(row.construct);
  // Waiting for this line makes sure the header exists before another process writes. Without it,
  // the header might be constructed after the click, start from the stored 0 and have no change to
  // report.
  ASSERT_TRUE(waiting.ReadUntil("ZRKTPSNamesHdr: " + State(true) + "\n")) << waiting.Unconsumed();

  // This process has no headers from the waiting one, so it must construct its own before it can
  // click it. The click turns the default 1 into a stored 0.
  const ProcessResult clicked = Run(std::string(row.construct) + "; click ZRKTPSNamesHdr");
  ASSERT_EQ(clicked.exitStatus, 0) << clicked.err;
  // The waiting process reports the foreign write for both kinds of storage; only the header's own
  // change, checked next, is limited to settings.
  ASSERT_TRUE(waiting.ReadUntil(Written(nullptr) + "\n")) << waiting.Unconsumed();
  if (!row.preferences) {
    ASSERT_TRUE(waiting.ReadUntil("  header ZRKTPSNamesHdr: " + State(true) + " -> " + State(false) + "\n"))
        << waiting.Unconsumed();
  }

  // The header is constructed again because the reset takes the default from the headers bound in
  // its own process; a key without one would be removed instead. It now starts from the stored 0,
  // so the reset moves it from unchecked to checked.
  const ProcessResult reset = Run(std::string(row.construct) + "; " + ResetCommand());
  ASSERT_EQ(reset.exitStatus, 0) << reset.err;
  // Cuts off what constructing the header printed, so the checks for absent text below look at the
  // reset's report alone.
  const std::string report = After(reset.out, "reset ");
  EXPECT_THAT(report, HasSubstr("reset 1 key to the default\n")) << reset.out;
  EXPECT_THAT(report, HasSubstr(Written("0") + "\n")) << reset.out;
  const std::string followed = "  header ZRKTPSNamesHdr: " + State(false) + " -> " + State(true) + "\n";
  const std::string readOnce =
      std::string("  note: ZRKTPSNamesHdr reads ") + row.key +
      " once, when it is made: it shows unchecked until the next start, checked after it\n";
  if (row.preferences) {
    EXPECT_THAT(report, Not(HasSubstr("header ZRKTPSNamesHdr"))) << reset.out;
    EXPECT_THAT(report, HasSubstr(readOnce)) << reset.out;
  } else {
    EXPECT_THAT(report, HasSubstr(followed)) << reset.out;
    EXPECT_THAT(report, Not(HasSubstr("note:"))) << reset.out;
  }
  // After a restart every header shows what the reset left it showing, or said it would.
  const ProcessResult restarted = Run(row.construct);
  EXPECT_THAT(restarted.out, HasSubstr("ZRKTPSNamesHdr: " + State(true) + "\n")) << restarted.out;

  // The same line as in the resetting process, now from the one that waited. Reading it before
  // asking for the settings ensures the listing is made after the change arrived.
  ASSERT_TRUE(waiting.ReadUntil(Written("0") + "\n")) << waiting.Unconsumed();
  if (!row.preferences) {
    ASSERT_TRUE(waiting.ReadUntil(followed)) << waiting.Unconsumed();
  }
  waiting.Type(std::string("settings ") + row.repository);
  // Checked: followed back to its default, or, read once, never moved from it.
  ASSERT_TRUE(
      waiting.ReadUntil(std::string("  ") + row.key + " = 1\n    bound: ZRKTPSNamesHdr " + State(true)))
      << waiting.Unconsumed();
  waiting.Type("quit");
  EXPECT_EQ(waiting.Finish(), 0);
  // Console errors start with "zrkframe:", so the rest of the output must hold none.
  EXPECT_THAT(waiting.Unconsumed(), Not(HasSubstr("zrkframe:")));
}

// Crosses the rows with the scopes: 4 bindings by 3 scopes make 12 tests.
std::vector<ResetCase> ResetCases() {
  std::vector<ResetCase> cases;
  for (const BoundHeaderRow& row : kRows)
    for (const Scope scope : {Scope::Key, Scope::Repository, Scope::Everything})
      cases.push_back({row, scope});
  return cases;
}

// Joins row and scope, so the first case is called BrowserCheckHeaderKey and a failure shows its
// binding and reach without decoding an index.
std::string ResetCaseName(const ::testing::TestParamInfo<ResetCase>& info) {
  static const char* const kScopes[] = {"Key", "Repository", "Everything"};
  return std::string(info.param.row.name) + kScopes[static_cast<int>(info.param.scope)];
}

INSTANTIATE_TEST_SUITE_P(BoundHeaders, ResetTest, ::testing::ValuesIn(ResetCases()), ResetCaseName);

TEST_F(SettingsCommandsTest, AResetRemovesWhatNoHeaderDeclaresADefaultForAndSaysWhenDefaultsDiffer) {
  // Loose is stored with no header bound. Shared has two headers that disagree, 1 against 0, so
  // there is no single default to write. Both keys are therefore removed, and the report counts 2.
  const ProcessResult result =
      Run("set ZRKTPSCheckHdr Loose 4; check ZRKTPSOnHdr Shared 1; check ZRKTPSOffHdr Shared 0; "
          "set ZRKTPSCheckHdr Shared 1; reset ZRKTPSCheckHdr; settings ZRKTPSCheckHdr");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> report = Lines(After(result.out, "reset "));
  EXPECT_THAT(report, Contains("reset 2 keys to the default"));
  EXPECT_THAT(report,
              Contains("  note: the headers bound to Shared declare different defaults (ZRKTPSOnHdr 1, "
                       "ZRKTPSOffHdr 0): removed, each shows its own after the next start"));
  EXPECT_THAT(report, Contains("  setting removed: ZRKTPSCheckHdr Loose"));
  EXPECT_THAT(report, Contains("  setting removed: ZRKTPSCheckHdr Shared"));
  EXPECT_THAT(report, Contains("  Shared (nothing stored)"));
  // The running headers both show unchecked once the key is gone, even ZRKTPSOnHdr with its
  // default of 1; the note promises its own default only after the next start.
  EXPECT_THAT(report, Contains("    bound: ZRKTPSOnHdr unchecked, ZRKTPSOffHdr unchecked; defaults differ"));
  EXPECT_THAT(report, Not(Contains(HasSubstr("Loose ="))));

  // A new process finds neither a stored key nor a bound header. For a known repository that is no
  // error, whereas an unknown key or repository, tried next, is one. The second error shows that
  // the console goes on after the first.
  const ProcessResult again = Run("reset ZRKTPSCheckHdr");
  EXPECT_THAT(again.out, HasSubstr("nothing to reset")) << again.out;
  const ProcessResult unknown = Run("reset ZRKTPSCheckHdr NoSuchKey; reset NoSuchRepository");
  EXPECT_EQ(ConsoleErrors(unknown.err),
            (std::vector<std::string>{
                "zrkframe: -c:1: no key 'NoSuchKey' in 'ZRKTPSCheckHdr': nothing stored, no header bound",
                "zrkframe: -c:2: no repository 'NoSuchRepository'"}));
}

class ProfileTest : public SettingsCommandsTest {
 protected:
  // Runs before each test of this class. Only EXPECT checks are possible here, since gtest's
  // ASSERT macros return from the function and cannot be used in a constructor. The four keys are
  // ShowNames, Wide, and the two that clicks turn from 0 to 1: the tree key and the preference
  // Glow.
  ProfileTest() {
    const ProcessResult made =
        Run("set ZRKTPSCheckHdr ShowNames 1; set ZRKTPSCheckHdr Wide -1 0 2147483647; "
            "prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 0; click ZRKTPSTreeHdr; "
            "prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 0; click ZRKTPSGlowHdr; export " +
            profile_);
    EXPECT_EQ(made.exitStatus, 0) << made.err;
    EXPECT_THAT(made.out, HasSubstr("exported 4 keys of 3 repositories to " + profile_)) << made.out;
  }

  const TemporaryFolder files_{"zrkframe-profile"};
  // Members are initialised in the order they are declared, so files_ must stay above this line;
  // the constructor body then exports to the finished path.
  const std::string profile_ = files_.Path() + "/profile.zrkprofile";
  // The settings folder that imports go into, kept apart from settings_, which remains the source
  // to compare with.
  const TemporaryFolder empty_{"zrkframe-profile-empty"};
};

TEST_F(ProfileTest, ExportedThenImportedIntoAnEmptyFolderGivesTheSameKeys) {
  // Settings sections come before preferences and repositories are in name order: ZRKDbrBrowsers
  // is first although ZRKTPSCheckHdr was written earlier. The per-workbench key travels under its
  // full stored name.
  EXPECT_EQ(ReadFile(profile_),
            "ZRKProfile 1\n"
            "[settings ZRKDbrBrowsers]\n\"Tree_ZRKTPSWorkbench\" = 1\n"
            "[settings ZRKTPSCheckHdr]\n\"ShowNames\" = 1\n\"Wide\" = -1 0 2147483647\n"
            "[preferences ZRKTPSPrefs]\n\"Glow\" = 1\n");
  const ProcessResult imported = RunZrkframe(In(empty_, {"-c", "import " + profile_}));
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_THAT(Lines(imported.out), Contains("imported 4 keys from " + profile_));
  EXPECT_THAT(Lines(imported.out),
              Contains("  setting written: ZRKTPSCheckHdr Wide = -1 0 2147483647 (was unset)"));
  for (const char* file : {"/settings/ZRKDbrBrowsers.zrkset", "/settings/ZRKTPSCheckHdr.zrkset",
                           "/preferences/ZRKTPSPrefs.zrkset"}) {
    EXPECT_EQ(ReadFile(empty_.Path() + file), ReadFile(settings_.Path() + file)) << file;
  }
  // Every key now has the profile's value, so a repeated import has nothing to write.
  const ProcessResult again = RunZrkframe(In(empty_, {"-c", "import " + profile_}));
  EXPECT_THAT(again.out, HasSubstr("nothing to import")) << again.out;
}

TEST_F(ProfileTest, ADryRunShowsEachKeyOldToNewAndChangesNothing) {
  // Prepares one key the profile will change, ShowNames from 0 to 1, and one it does not hold,
  // Mine. The other three profile keys are unset here, which makes the four changes expected
  // below; Mine must not be among them.
  ASSERT_EQ(
      RunZrkframe(In(empty_, {"-c", "set ZRKTPSCheckHdr ShowNames 0; set ZRKTPSCheckHdr Mine 3"})).exitStatus,
      0);
  const std::string before = ReadFile(empty_.Path() + "/settings/ZRKTPSCheckHdr.zrkset");
  const ProcessResult dryRun = RunZrkframe(In(empty_, {"-c", "import " + profile_ + " --dry-run"}));
  ASSERT_EQ(dryRun.exitStatus, 0) << dryRun.err;
  EXPECT_TRUE(ContainsBlock(Lines(dryRun.out), {"importing " + profile_ + " would change 4 keys:",
                                                "  settings ZRKDbrBrowsers Tree_ZRKTPSWorkbench: unset -> 1",
                                                "  settings ZRKTPSCheckHdr ShowNames: 0 -> 1",
                                                "  settings ZRKTPSCheckHdr Wide: unset -> -1 0 2147483647",
                                                "  preferences ZRKTPSPrefs Glow: unset -> 1"}))
      << dryRun.out;
  EXPECT_EQ(ReadFile(empty_.Path() + "/settings/ZRKTPSCheckHdr.zrkset"), before);
  struct stat status {};
  // A stat that fails means there is no such file: a dry run must not even create the repositories
  // it would write to.
  EXPECT_NE(::stat((empty_.Path() + "/settings/ZRKDbrBrowsers.zrkset").c_str(), &status), 0);
  EXPECT_NE(::stat((empty_.Path() + "/preferences/ZRKTPSPrefs.zrkset").c_str(), &status), 0);

  // The import itself keeps the key the profile does not hold.
  ASSERT_EQ(RunZrkframe(In(empty_, {"-c", "import " + profile_})).exitStatus, 0);
  EXPECT_THAT(ReadFile(empty_.Path() + "/settings/ZRKTPSCheckHdr.zrkset"), HasSubstr("\"Mine\" = 3\n"));
}

TEST_F(ProfileTest, ADamagedOrNewerProfileIsRefusedWithItsLineAndChangesNothing) {
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"damaged", "ZRKProfile 1\n[settings ZRKTPSCheckHdr]\n\"A\" = 1\n\"B\" = one\n", ", line 4: "},
      {"newer", "ZRKProfile 2\n[settings ZRKTPSCheckHdr]\n\"A\" = 1\n",
       ", line 1: the profile is of version 2, newer than this program reads (1)"},
      {"cut", "ZRKProfile 1\n[settings ZRKTPSCheckHdr]\n\"A\" = 1", ", line 3: the line does not end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = files_.Path() + "/" + c.name;
    WriteFile(path, c.text);
    // A dry run must refuse the same profile with the same message and status as a real import.
    for (const char* dryRun : {"", " --dry-run"}) {
      const ProcessResult refused = RunZrkframe(In(empty_, {"-c", "import " + path + dryRun}));
      EXPECT_EQ(refused.exitStatus, 1);
      const std::vector<std::string> errors = ConsoleErrors(refused.err);
      ASSERT_EQ(errors.size(), 1u) << refused.err;
      EXPECT_THAT(errors.front(), HasSubstr("zrkframe: -c:1: cannot import " + path + c.error));
    }
  }
  // Nothing but a regular file is opened: a FIFO would hold the import for ever.
  const std::string fifo = files_.Path() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The second path is a directory, which must be refused in the same words as the FIFO.
  for (const std::string& hostile : {fifo, empty_.Path()}) {
    const ProcessResult refused = RunZrkframe(In(empty_, {"-c", "import " + hostile}));
    EXPECT_THAT(ConsoleErrors(refused.err), Contains(HasSubstr(", not a regular file"))) << refused.err;
  }
  struct stat status {};
  // Checked after all the refusals: not one of them may have left a file behind, not even for the
  // keys that were readable.
  EXPECT_NE(::stat((empty_.Path() + "/settings/ZRKTPSCheckHdr.zrkset").c_str(), &status), 0);
}

// The import merges key by key through the repository while the other process saves its clicks:
// each save takes the lock, reads what the other saved and keeps it.
TEST_F(ProfileTest, AnImportWhileAnotherProcessClicksLosesNeitherSidesKeys) {
  constexpr int kImported = 300;
  constexpr int kClicked = 40;
  std::string big = "ZRKProfile 1\n[settings ZRKTPSCheckHdr]\n";
  for (int i = 0; i < kImported; ++i)
    big += "\"Imported" + std::to_string(i) + "\" = " + std::to_string(i) + "\n";
  const std::string path = files_.Path() + "/big.zrkprofile";
  WriteFile(path, big);

  // The headers all use ZRKTPSCheckHdr, the repository the import writes, but with keys of their
  // own, so both processes change one file. The default is 0, and one click each stores 1.
  RunningZrkframe clicking(In(empty_, {}));
  for (int i = 0; i < kClicked; ++i)
    clicking.Type("check ZRKTPSClick" + std::to_string(i) + "Hdr Clicked" + std::to_string(i) + " 0");
  // The clicks are typed without waiting for answers, so the import can run while they are still
  // being worked through. How far they overlap depends on timing; the result checked below must
  // hold either way.
  for (int i = 0; i < kClicked; ++i) clicking.Type("click ZRKTPSClick" + std::to_string(i) + "Hdr");
  const ProcessResult imported = RunZrkframe(In(empty_, {"-c", "import " + path}));
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  // Typed after the clicks, so a clean finish means they have been handled before the file is
  // read.
  clicking.Type("quit");
  ASSERT_EQ(clicking.Finish(), 0) << clicking.Unconsumed();

  const std::string stored = ReadFile(empty_.Path() + "/settings/ZRKTPSCheckHdr.zrkset");
  // The closing quote and the newline belong to the search, so Imported1 cannot be satisfied by
  // Imported10, nor the value 1 by 10.
  for (int i = 0; i < kImported; ++i)
    EXPECT_THAT(stored, HasSubstr("\"Imported" + std::to_string(i) + "\" = " + std::to_string(i) + "\n"));
  for (int i = 0; i < kClicked; ++i)
    EXPECT_THAT(stored, HasSubstr("\"Clicked" + std::to_string(i) + "\" = 1\n"));
}

TEST_F(SettingsCommandsTest, RecoverListsTheCopiesKeptAsideAndRestoresOneAsANewState) {
  const std::string file = settings_.Path() + "/settings/ZRKTPSCheckHdr.zrkset";
  ASSERT_EQ(Run("set ZRKTPSCheckHdr Live 1").exitStatus, 0);
  // Damaged by hand: the next start keeps it aside and starts empty.
  const std::string damaged = "ZRKSettings 1\n\"ShowNames\" = 1\n\"Broken = 1\n\"Wide\" = 2 3\n";
  WriteFile(file, damaged);
  // Takes the second copy's name with something that is not a regular file. The listing has to
  // show it as unusable without blocking on it.
  ASSERT_EQ(::mkfifo((file + ".corrupt-2").c_str(), 0600), 0);
  // The damaged file is reported, so the run ends with status 1 after listing.
  const ProcessResult listed = Run("set ZRKTPSCheckHdr Live 0; recover");
  ASSERT_EQ(listed.exitStatus, 1) << listed.err;
  const std::vector<std::string> rows = TableRows(listed.out);
  // The columns are the copy's number, its path, a time in UTC, its size in bytes and its
  // condition.
  EXPECT_THAT(rows, Contains(::testing::AllOf(
                        ::testing::StartsWith("1 | " + file + ".corrupt-1 | "),
                        HasSubstr(" UTC | " + std::to_string(damaged.size()) + " | damaged, line 3: "))))
      << listed.out;
  EXPECT_THAT(rows, Contains(::testing::AllOf(::testing::StartsWith("2 | " + file + ".corrupt-2 | "),
                                              ::testing::EndsWith("| unusable: a FIFO, not a regular file"))))
      << listed.out;

  const ProcessResult dryRun = Run("recover ZRKTPSCheckHdr 1 --dry-run");
  ASSERT_EQ(dryRun.exitStatus, 0) << dryRun.err;
  // Restoring replaces the whole repository, so Live, which the copy lacks, would be removed; an
  // import would have kept it. The unreadable line is left out, and the good keys on both sides of
  // it are recovered.
  EXPECT_TRUE(ContainsBlock(
      Lines(dryRun.out),
      {"restoring " + file + ".corrupt-1 would change:", "  left out, line 3: key not closed by '\"'",
       "  settings ZRKTPSCheckHdr Live: 0 -> removed", "  settings ZRKTPSCheckHdr ShowNames: unset -> 1",
       "  settings ZRKTPSCheckHdr Wide: unset -> 2 3"}))
      << dryRun.out;
  EXPECT_EQ(ReadFile(file), "ZRKSettings 1\n\"Live\" = 0\n");

  // The header starts unchecked because ShowNames is not stored yet. The restore brings ShowNames
  // = 1, and this process must follow as it does for any other change.
  RunningZrkframe waiting(In(settings_, {}));
  waiting.Type("check ZRKTPSNamesHdr ShowNames 0");
  ASSERT_TRUE(waiting.ReadUntil("ZRKTPSNamesHdr: unchecked\n")) << waiting.Unconsumed();
  const ProcessResult restored = Run("recover ZRKTPSCheckHdr 1");
  ASSERT_EQ(restored.exitStatus, 0) << restored.err;
  EXPECT_THAT(
      Lines(restored.out),
      Contains("restored " + file + ".corrupt-1; the state it replaced is kept in " + file + ".replaced-1"));
  EXPECT_EQ(ReadFile(file), "ZRKSettings 1\n\"ShowNames\" = 1\n\"Wide\" = 2 3\n");
  EXPECT_EQ(ReadFile(file + ".replaced-1"), "ZRKSettings 1\n\"Live\" = 0\n");
  ASSERT_TRUE(waiting.ReadUntil("  header ZRKTPSNamesHdr: unchecked -> checked\n")) << waiting.Unconsumed();
  waiting.Type("quit");
  EXPECT_EQ(waiting.Finish(), 0);

  // r1 names the replaced state rather than a damaged copy. Restoring it puts Live back and keeps
  // the state it displaces as .replaced-2, so a restore can itself be undone. The other two
  // commands must fail without changing the file.
  const ProcessResult back =
      Run("recover ZRKTPSCheckHdr r1; recover ZRKTPSCheckHdr 2; recover ZRKTPSCheckHdr 9");
  EXPECT_EQ(ReadFile(file), "ZRKSettings 1\n\"Live\" = 0\n") << back.out << back.err;
  EXPECT_EQ(ReadFile(file + ".replaced-2"), "ZRKSettings 1\n\"ShowNames\" = 1\n\"Wide\" = 2 3\n");
  const std::vector<std::string> errors = ConsoleErrors(back.err);
  ASSERT_EQ(errors.size(), 2u) << back.err;
  EXPECT_EQ(errors[0],
            "zrkframe: -c:2: cannot read the copy: " + file + ".corrupt-2: a FIFO, not a regular file");
  EXPECT_EQ(errors[1], "zrkframe: -c:3: no copy '9' of 'ZRKTPSCheckHdr' (recover ZRKTPSCheckHdr lists them)");
}

// --json gives the effects of the settings actions as it gives a click's: every key old -> now,
// the save, the headers that followed, and what a user should know besides.
TEST_F(SettingsCommandsTest, TheSettingsActionsAnswerEffectsInJson) {
  const ProcessResult result = RunZrkframe(
      In(settings_, {"--json", "-c",
                     "check ZRKTPSOnHdr Shared 1; check ZRKTPSOffHdr Shared 0; check ZRKTPSNamesHdr "
                     "ShowNames 1; set ZRKTPSCheckHdr ShowNames 0; reset ZRKTPSCheckHdr"}));
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // Five commands give one line of JSON each, so index 3 is the set and index 4 the reset.
  ASSERT_EQ(lines.size(), 5u) << result.out;
  const nlohmann::json set = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(set["effects"][0]["action"], "set");
  const nlohmann::json reset = nlohmann::json::parse(lines[4]);
  EXPECT_EQ(reset["command"], "reset ZRKTPSCheckHdr");
  EXPECT_EQ(reset["ok"], true);
  const nlohmann::json& effect = reset["effects"].at(0);
  EXPECT_EQ(effect["action"], "reset");
  const nlohmann::json& repository = effect["repositories"].at(0);
  EXPECT_EQ(repository["name"], "ZRKTPSCheckHdr");
  EXPECT_EQ(repository["saved"], true);
  // Values are lists because a key can hold several numbers, as Wide does in the profile tests.
  // Shared is not listed, since nothing was stored for it.
  EXPECT_EQ(repository["keys"],
            nlohmann::json::parse(R"([{"key": "ShowNames", "before": [0], "now": [1]}])"));
  EXPECT_EQ(effect["headers_changed"].at(0)["id"], "ZRKTPSNamesHdr");
  EXPECT_EQ(effect["headers_changed"].at(0)["now"]["text"], "checked");
  EXPECT_FALSE(effect.contains("notes")) << "the headers of Shared disagree, but nothing is stored to remove";
}

// Keys come from files anyone may have written: one that holds control bytes is shown quoted and
// escaped, as the file writes it, never as bytes that a terminal would obey.
TEST_F(SettingsCommandsTest, AKeyWithControlBytesIsShownQuoted) {
  // No run has made the settings folder yet, so it must exist before the file can be written by
  // hand.
  ASSERT_EQ(::mkdir((settings_.Path() + "/settings").c_str(), 0700), 0);
  // The doubled backslashes put the escapes into the file as plain text, not as control bytes. The
  // program decodes them and writes them out again, which is why the expected output has \x1B with
  // a capital B.
  WriteFile(settings_.Path() + "/settings/ZRKTPSCheckHdr.zrkset",
            "ZRKSettings 1\n\"clear\\x1b[2J\\r\" = 1\n");
  const ProcessResult listed = Run("settings ZRKTPSCheckHdr");
  EXPECT_THAT(Lines(listed.out), Contains("  \"clear\\x1B[2J\\r\" = 1")) << listed.out;
  // Looks for the raw escape byte anywhere in the output, not just in the line of the key.
  EXPECT_EQ(listed.out.find('\x1b'), std::string::npos);
  const ProcessResult reset = Run("reset ZRKTPSCheckHdr");
  EXPECT_THAT(Lines(reset.out), Contains("  setting removed: ZRKTPSCheckHdr \"clear\\x1B[2J\\r\""))
      << reset.out;
  EXPECT_EQ(reset.out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace zrkframe::host::testing
