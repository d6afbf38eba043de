// Every example a user is shown runs as written: those of --help, of the manual page, of each
// command's help and of the scripts guide, each in a folder of its own, in the order shown; and
// the user guide's session prints what the guide shows.
#include "ConsoleCommand.h"
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zrkframe::host::testing {
namespace {

std::string FileText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines between the line starting with `from` and the next line starting with `to`.
std::vector<std::string> Between(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : Lines(text)) {
    if (inside && line.rfind(to, 0) == 0) break;
    if (inside) lines.push_back(line);
    if (line.rfind(from, 0) == 0) inside = true;
  }
  return lines;
}

std::string Script(const std::vector<std::string>& commands) {
  std::string script;
  for (const std::string& command : commands) script += command + '\n';
  return script;
}

void ExpectRuns(const std::string& script, const std::string& where) {
  ASSERT_FALSE(script.empty()) << "no examples in " << where;
  const TemporaryFolder folder("zrkframe-examples");
  const ProcessResult result = RunShell(script, folder.Path());
  EXPECT_EQ(result.exitStatus, 0) << where << ":\n"
                                  << script << "\nout:\n"
                                  << result.out << "\nerr:\n"
                                  << result.err;
}

TEST(HelpExamplesTest, TheExamplesOfHelpRunAsWritten) {
  const ProcessResult help = RunZrkframe({"--help"});
  ASSERT_EQ(help.exitStatus, 0);
  std::vector<std::string> examples;
  for (const std::string& line : Between(help.out, "Examples:", "The manual page")) {
    if (line.find_first_not_of(' ') != std::string::npos) examples.push_back(line.substr(2));
  }
  ExpectRuns(Script(examples), "--help");
}

TEST(HelpExamplesTest, TheExamplesOfTheManualPageRunAsWritten) {
  std::vector<std::string> examples;
  for (std::string line : Between(FileText(ZRKFRAME_MAN_PAGE), ".SH EXAMPLES", ".fi")) {
    if (line == ".nf") continue;
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    examples.push_back(std::regex_replace(line, std::regex(R"(\\e)"), "\\"));
  }
  ExpectRuns(Script(examples), "zrkframe.1");
}

// Each command's own example runs alone in a fresh session; the one that records writes its
// macro in the folder it runs in.
TEST(HelpExamplesTest, EachCommandsExampleRunsAsWritten) {
  for (const ConsoleCommand& command : AllCommands()) {
    const std::string example = command.example;
    ASSERT_EQ(example.find('\''), std::string::npos) << example;
    ExpectRuns("zrkframe -c '" + example + "'", std::string("help ") + command.name);
  }
}

TEST(HelpExamplesTest, TheBlocksOfTheScriptsGuideRunAsWritten) {
  std::vector<std::string> commands;
  bool inside = false;
  for (const std::string& line : Lines(FileText(ZRKFRAME_SCRIPTS_GUIDE))) {
    if (line == "```sh" || (inside && line == "```")) {
      inside = line == "```sh";
      continue;
    }
    if (inside) commands.push_back(line);
  }
  ExpectRuns(Script(commands), "console-scripts.md");
}

// The guide shows a terminal session: the banner, then each prompt with what its command prints.
// Piped, the same commands print the same lines without the banner and the prompts.
TEST(HelpExamplesTest, TheUserGuidesSessionPrintsWhatTheGuideShows) {
  const std::string shownFolder = "/tmp/zrk";
  const std::string prompt = "zrkframe> ";
  std::string commands;
  std::string shown;
  const std::vector<std::string> session =
      Between(FileText(ZRKFRAME_USER_GUIDE), "    $ build/default/bin/zrkframe --settings " + shownFolder,
              "    zrkframe> quit");
  ASSERT_GT(session.size(), 1U) << "no session in user-guide.md";
  for (auto line = session.begin() + 1; line != session.end(); ++line) {
    const std::string text = line->substr(std::min<std::size_t>(4, line->size()));
    if (text.rfind(prompt, 0) == 0) {
      commands += text.substr(prompt.size()) + '\n';
    } else {
      shown += text + '\n';
    }
  }
  const TemporaryFolder folder("zrkframe-guide");
  const ProcessResult result = RunZrkframe({"--settings", folder.Path()}, commands);
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::string printed = result.out;
  for (std::size_t at = 0; (at = printed.find(folder.Path(), at)) != std::string::npos;
       at += shownFolder.size()) {
    printed.replace(at, folder.Path().size(), shownFolder);
  }
  EXPECT_EQ(printed, shown);
}

}  // namespace
}  // namespace zrkframe::host::testing
