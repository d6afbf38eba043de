// Console transcripts, as a shell's own tests check it: each transcripts/NAME.zrk is a script
// whose "# RUN:" line says how it is run (%s is its file name), and NAME.out beside it is what
// the run shows, standard output and error together, then "[exit STATUS]".
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zrkframe::host::testing {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> TranscriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ZRKFRAME_TRANSCRIPTS)) {
    if (entry.path().extension() == ".zrk") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class TranscriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, ShowsWhatItsTranscriptSays) {
  const std::filesystem::path folder(ZRKFRAME_TRANSCRIPTS);
  const std::string file = GetParam() + ".zrk";
  const std::string script = FileText(folder / file);
  std::smatch run;
  ASSERT_TRUE(std::regex_search(script, run, std::regex("# RUN: (.*)"))) << file << " has no '# RUN:' line";
  const TemporaryFolder work("zrkframe-transcript");
  std::filesystem::copy_file(folder / file, work.Path() + "/" + file);
  const std::string command = std::regex_replace(run[1].str(), std::regex("%s"), file);
  const ProcessResult result = RunShell(
      "status=0; (" + command + ") > .transcript 2>&1 || status=$?; cat .transcript; echo \"[exit $status]\"",
      work.Path());
  const std::string shown = std::regex_replace(result.out, std::regex(work.Path()), "<folder>");
  EXPECT_EQ(shown, FileText(folder / (GetParam() + ".out"))) << "as " << command;
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, ::testing::ValuesIn(TranscriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                           std::string name = row.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zrkframe::host::testing
