// Texts another process or a catalogue can hold, and what the console makes of them: in keys,
// in header IDs and in catalogue titles, none reaches the terminal, the error stream or a macro
// unescaped, none makes a line of its own, and a macro recorded over them replays exactly the
// commands that were recorded.
#include "PrintableText.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zrkframe::host::testing {
namespace {

constexpr const char* kForgedLine = "  setting written: Forged = 1";

struct Hostile {
  const char* name;
  std::string text;
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

const Hostile kHostileTexts[] = {
    {"ClearScreen", "\x1b[2J"},
    {"Clipboard", "\x1b]52;c;ZXZpbA==\x07"},
    {"Bell", "\x07"},
    {"Newline", std::string("\n") + kForgedLine},
    {"C1Csi",
     "\xc2\x9b"
     "2J"},
    {"InvalidUtf8",
     "\x9b"
     "2J\xff"},
};

// A key as a settings file holds it: the store's own escapes, so that any byte can be saved.
std::string StoredKey(const std::string& key) {
  std::string stored;
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      stored += std::string("\\") + c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      stored += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      stored += hex;
    }
  }
  return stored;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each line of text printable, and none of them the forged one.
void ExpectNothingUnescaped(const std::string& text, const std::string& where) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(FirstUnprintable(line), std::string::npos) << where << ": " << Printable(line);
    EXPECT_NE(line.rfind(kForgedLine, 0), 0u) << where << ": a line of its own: " << Printable(line);
    start = end + 1;
  }
}

class HostileTextTest : public ::testing::TestWithParam<Hostile> {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  // What another process saved: one key holding the text, in a repository of settings.
  void SaveSource(const std::string& settings) const {
    std::filesystem::create_directories(settings + "/settings");
    std::ofstream(settings + "/settings/ZRKHostTestSource.zrkset")
        << "ZRKSettings 1\n\"K" << StoredKey(GetParam().text) << "\" = 1\n";
  }

  // Records a macro of a click on a header that starts the test module's command, then more,
  // and checks that neither the run's output nor the macro shows the text unescaped.
  ProcessResult RecordClickOf(const std::string& command, const std::string& macro,
                              const std::string& more) const {
    SaveSource(Path("recorded"));
    ProcessResult recorded =
        RunZrkframe({"--settings", Path("recorded"), "-c",
                     "record macro " + macro + "; header ZRKHostTestHdr ZRKHostTestModule " + command +
                         "; click ZRKHostTestHdr; " + more + "; record off"});
    EXPECT_EQ(recorded.exitStatus, 0) << recorded.err;
    ExpectNothingUnescaped(recorded.out, "standard output");
    ExpectNothingUnescaped(recorded.err, "standard error");
    ExpectNothingUnescaped(FileText(macro), "the macro");
    return recorded;
  }

  TemporaryFolder folder_{"zrkframe-hostile"};
};

TEST_P(HostileTextTest, InKeysItIsShownAndRecordedEscapedAndTheMacroReplaysAsRecorded) {
  const std::string macro = Path("copy.zrk");
  RecordClickOf("ZRKHostTestCopyCmd", macro, "settings ZRKHostTestOwn");
  std::vector<std::string> commands;
  for (const std::string& line : Lines(FileText(macro))) {
    if (line.rfind('#', 0) != 0) commands.push_back(line);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"header ZRKHostTestHdr ZRKHostTestModule ZRKHostTestCopyCmd",
                                                "click ZRKHostTestHdr", "settings ZRKHostTestOwn"}))
      << FileText(macro);

  SaveSource(Path("fresh"));
  const ProcessResult replayed = RunZrkframe({"--settings", Path("fresh"), "--script", macro, "--replay"});
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_THAT(Lines(replayed.out), ::testing::Contains(::testing::StartsWith("replay: as recorded (")))
      << replayed.err;
  const std::vector<std::string> lines = Lines(replayed.out);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("click ", 0) == 0; }),
            1)
      << replayed.out;
}

TEST_P(HostileTextTest, InHeaderIdsItIsShownAndRecordedEscaped) {
  const ProcessResult recorded =
      RecordClickOf("ZRKHostTestListHeadersCmd", Path("headers.zrk"), "headers; toolbar");
  const std::string shown = std::string("K").append(Printable(GetParam().text));
  EXPECT_THAT(recorded.out, ::testing::HasSubstr(shown)) << recorded.out;
}

TEST_P(HostileTextTest, InACatalogueTitleItIsShownEscaped) {
  std::filesystem::create_directories(Path("resources/msg"));
  std::string title = GetParam().text;
  // A catalogue writes a line break as \n.
  for (std::size_t at; (at = title.find('\n')) != std::string::npos;) title.replace(at, 1, "\\n");
  std::ofstream(Path("resources/msg/ZRKTPSContextualMenu.msg"))
      << "TPSAnnotSetDisplay.Title = T" << title << "\n";
  const ProcessResult result =
      RunZrkframe({"--settings", Path("settings"), "-c", "mode review on; menu Front annotations"}, "",
                  {{{"ZRK_RESOURCE_PATH", Path("resources")}, {"LANG", "C"}}, {"LC_ALL", "LC_MESSAGES"}});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  ExpectNothingUnescaped(result.out, "standard output");
  ExpectNothingUnescaped(result.err, "standard error");
  const std::string shown = std::string("T").append(Printable(GetParam().text));
  EXPECT_THAT(result.out, ::testing::HasSubstr(shown)) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileTextTest, ::testing::ValuesIn(kHostileTexts), zrktest::RowName());

}  // namespace
}  // namespace zrkframe::host::testing
