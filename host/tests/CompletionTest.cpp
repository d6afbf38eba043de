/*
 * Checks what the console offers when a partly typed command is to be completed. Complete gets the
 * line and a function that supplies the known names of a kind, here a fixed table, so the results
 * depend on neither a running frame nor its settings. File names are the exception that needs a
 * disk, and they are tested separately in a temporary folder. The last test covers the shared
 * beginning of several candidates.
 */
#include "Completion.h"
#include "SessionNames.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zrkframe::host {
namespace {

// Stands in for the session's names. It returns whole lists and leaves filtering by the typed
// prefix to Complete, except for files, where scope is the path typed so far.
std::vector<std::string> Names(NameKind kind, const std::string& scope) {
  switch (kind) {
    case NameKind::Command: return {"click", "clip", "clippingheader", "headers", "menu", "mode", "load"};
    case NameKind::Header: return {"ZRKTPSCmdHideAllHdr", "ZRKTPSCmdShowAllHdr", "TPSClippingPlane"};
    case NameKind::Object: return {"Front capture", "Front view", "Rear capture"};
    case NameKind::Repository: return {"ZRKTPSCheckHdr", "ZRKDbrBrowsers"};
    case NameKind::SettingKey: return {"ShowNames", "Tree_ZRKTPSWorkbench"};
    case NameKind::Module: return {"ZRKTolvane", "ZRKDfcBase"};
    case NameKind::Key:
      // Keys depend on the repository in scope. The check and keepdisplay cases expect these two
      // although their lines never name ZRKTPSCheckHdr, while prefcheck takes its repository from
      // the line.
      if (scope == "ZRKTPSCheckHdr") return {"ShowNames", "ShowTree"};
      if (scope == "ZRKTPSPrefs") return {"Glow"};
      return {};
    case NameKind::File:
      return scope.rfind("ma", 0) == 0 ? std::vector<std::string>{"macro.zrk", "macros/"}
                                       : std::vector<std::string>{};
    default: return {};
  }
}

TEST(CompletionTest, CompletesTheNameEachPlaceOfACommandTakes) {
  // start is the offset at which the completed name begins. In "clip TPSClippingPlane Front c" it
  // is 22: five characters for "clip ", sixteen for the ID and one blank, so the object's name is
  // replaced from its first word on.
  const struct {
    const char* line;
    std::size_t start;
    std::vector<std::string> candidates;
  } cases[] = {
      {"", 0, {"click", "clip", "clippingheader", "headers", "menu", "mode", "load"}},
      {"cli", 0, {"click", "clip", "clippingheader"}},
      {"  he", 2, {"headers"}},
      {"click ZRKTPSCmdS", 6, {"ZRKTPSCmdShowAllHdr"}},
      {"click zrktpscmdh", 6, {"ZRKTPSCmdHideAllHdr"}},  // no name starts so; one does ignoring case
      {"headers T", 8, {"TPSClippingPlane"}},
      {"clip TPSClippingPlane Front c", 22, {"Front capture"}},  // a name with a blank, whole
      {"clip TPSClippingPlane ", 22, {"Front capture", "Front view", "Rear capture"}},
      {"menu Front", 5, {"Front capture", "Front view"}},
      {"settings ZRKT", 9, {"ZRKTPSCheckHdr"}},
      {"prefcheck ID ZRKD", 13, {"ZRKDbrBrowsers"}},
      {"reset ZRKD", 6, {"ZRKDbrBrowsers"}},
      {"reset ZRKDbrBrowsers T", 21, {"Tree_ZRKTPSWorkbench"}},
      {"set ZRKTPSCheckHdr s", 19, {"ShowNames"}},
      {"set ZRKTPSCheckHdr ShowNames ", 29, {}},  // the value is the user's
      {"recover Z", 8, {"ZRKTPSCheckHdr", "ZRKDbrBrowsers"}},
      {"export profile.zrkprofile ZRKTPSCheckHdr Z", 41, {"ZRKTPSCheckHdr", "ZRKDbrBrowsers"}},
      {"export pro", 7, {}},  // a file name
      {"load ZRKT", 5, {"ZRKTolvane"}},
      {"mode r", 5, {"review", "refinement"}},
      {"mode review o", 12, {"on", "off"}},
      {"record ", 7, {"macro", "capture", "replay", "off"}},
      {"help m", 5, {"menu", "mode"}},
      {"check ", 6, {}},  // a new header's ID is the user's to choose
      {"check ZRKTPSNamesHdr Show", 21, {"ShowNames", "ShowTree"}},
      {"keepdisplay ZRKTPSKeepHdr ShowN", 26, {"ShowNames"}},
      {"prefcheck ZRKTPSGlowHdr ZRKTPSPrefs G", 36, {"Glow"}},
      {"wait 2 ZRKTPSCmdH", 7, {"ZRKTPSCmdHideAllHdr"}},
      {"record capture ma", 15, {"macro.zrk", "macros/"}},
      {"click ZRKTPSCmdHideAllHdr ", 26, {}},
      {"nosuch ", 0, {}},
      {"xyz", 0, {}},
  };
  for (const auto& c : cases) {
    const Completion completion = Complete(c.line, Names);
    EXPECT_EQ(completion.candidates, c.candidates) << c.line;
    // With no candidates there is nothing to replace, so start is left unchecked and the 0 in some
    // of those rows means nothing.
    if (!c.candidates.empty()) {
      EXPECT_EQ(completion.start, c.start) << c.line;
    }
  }
}

TEST(CompletionTest, FileNamesAreTheEntriesOfTheTypedFolderWithFoldersMarked) {
  const zrksupport::TemporaryFolder folder("zrkframe-completion");
  std::ofstream(folder.Path() + "/macro.zrk") << "objects\n";
  std::filesystem::create_directory(folder.Path() + "/macros");
  std::ofstream(folder.Path() + "/other.zrk") << "objects\n";
  EXPECT_EQ(FileNames(folder.Path() + "/ma"),
            (std::vector<std::string>{folder.Path() + "/macro.zrk", folder.Path() + "/macros/"}));
  // A folder that does not exist gives no names rather than an exception.
  EXPECT_EQ(FileNames(folder.Path() + "/missing/x"), std::vector<std::string>{});
}

TEST(CompletionTest, CommonPrefixIsWhatEveryCandidateStartsWith) {
  EXPECT_EQ(CommonPrefix({"click", "clip", "clippingheader"}), "cli");
  // The blank belongs to the shared part, so completion can stop right behind it.
  EXPECT_EQ(CommonPrefix({"Front capture", "Front view"}), "Front ");
  EXPECT_EQ(CommonPrefix({"headers"}), "headers");
  EXPECT_EQ(CommonPrefix({"on", "off", "x"}), "");
  EXPECT_EQ(CommonPrefix({}), "");
}

}  // namespace
}  // namespace zrkframe::host
