// The history file: where it lives, what is read back, and what is refused.
#include "HistoryFile.h"
#include "ScopedEnvironment.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace zrkframe::host {
namespace {

using zrksupport::ScopedEnvironment;
using zrksupport::TemporaryFolder;

// GoogleTest builds a new fixture object for each test, so the files one test makes here are not
// seen by the next.
class HistoryFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  TemporaryFolder folder_{"zrkframe-history"};
};

TEST_F(HistoryFileTest, LivesInTheStateFolderOfTheUser) {
  // A null entry means the variable is unset. An absolute XDG_STATE_HOME wins over HOME. Unset or
  // relative, it gives way to HOME plus .local/state, and without an absolute HOME the path is
  // empty.
  const struct {
    const char* state;
    const char* home;
    const char* path;
  } cases[] = {
      {"/st", "/hm", "/st/zrktolvane/history"},
      {nullptr, "/hm", "/hm/.local/state/zrktolvane/history"},
      {"relative", "/hm", "/hm/.local/state/zrktolvane/history"},  // not a folder of its own
      {nullptr, nullptr, ""},
      {"", "relative", ""},
  };
  for (const auto& c : cases) {
    const ScopedEnvironment state("XDG_STATE_HOME", c.state);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(HistoryPath(), c.path) << (c.state ? c.state : "(unset)");
  }
}

TEST_F(HistoryFileTest, SavesTheLastLinesPrivatelyAndReadsThemBack) {
  // The folders in this path do not exist yet, so SaveHistory has to create them before it can
  // write the file.
  const std::string path = Path("state/zrktolvane/history");
  std::vector<std::string> lines;
  // Five lines over the limit: H0 to H4 must be dropped, which leaves H5 first and H(kHistoryLines
  // + 4) last.
  for (std::size_t i = 0; i < kHistoryLines + 5; ++i) lines.push_back("click H" + std::to_string(i));
  std::string problem;
  ASSERT_TRUE(SaveHistory(path, lines, &problem)) << problem;
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(Path("state/zrktolvane").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  const std::vector<std::string> read = LoadHistory(path, &problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(read.size(), kHistoryLines);
  EXPECT_EQ(read.front(), "click H5");
  EXPECT_EQ(read.back(), "click H" + std::to_string(kHistoryLines + 4));

  // Lines someone else put there that no command holds are left out.
  std::ofstream(path, std::ios::app) << "bad\033[2Jline\n   \nlog\n";
  EXPECT_EQ(LoadHistory(path, &problem).back(), "log");
  // A file that does not exist is an empty history, not a problem.
  EXPECT_EQ(LoadHistory(Path("missing"), &problem).size(), 0u);
  EXPECT_EQ(problem, "");
}

TEST_F(HistoryFileTest, RefusesWhatIsNotAPlainFileOfItsSize) {
  const std::string target = Path("target");
  std::ofstream(target) << "log\n";
  ASSERT_EQ(symlink(target.c_str(), Path("link").c_str()), 0);
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  std::ofstream(Path("huge")) << std::string(kHistoryFileLimit + 1, 'x');
  // The link leads to a readable one-line file, so it is refused for being a link. The FIFO has no
  // writer, so a plain blocking open for reading would hang here. The huge file is one byte over
  // the limit.
  for (const char* name : {"link", "fifo", "folder", "huge"}) {
    std::string problem;
    EXPECT_TRUE(LoadHistory(Path(name), &problem).empty()) << name;
    EXPECT_NE(problem, "") << name;
  }
  // Saving over the link replaces the link and leaves what it pointed to alone.
  std::string problem;
  ASSERT_TRUE(SaveHistory(Path("link"), {"objects"}, &problem)) << problem;
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "log\n");
  // Reading the same path succeeds now, because the save put a plain file where the link was.
  EXPECT_EQ(LoadHistory(Path("link"), &problem), std::vector<std::string>{"objects"});
}

// The history's folder may be a link someone planted (as root, pointing at any folder): what it
// points to keeps its mode and gets no file; a folder that was there already keeps its mode.
TEST_F(HistoryFileTest, NeitherFollowsALinkAtItsFolderNorChangesTheModeOfAFolderItDidNotMake) {
  const std::string target = Path("elsewhere");
  ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
  ASSERT_EQ(mkdir(Path("state").c_str(), 0755), 0);
  ASSERT_EQ(symlink(target.c_str(), Path("state/zrktolvane").c_str()), 0);
  std::string problem;
  EXPECT_FALSE(SaveHistory(Path("state/zrktolvane/history"), {"objects"}, &problem));
  EXPECT_NE(problem.find("is not a folder of its own"), std::string::npos) << problem;
  struct stat status {};
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0755u);
  EXPECT_EQ(access((target + "/history").c_str(), F_OK), -1);

  const std::string own = Path("own");
  ASSERT_EQ(mkdir(own.c_str(), 0750), 0);
  ASSERT_TRUE(SaveHistory(own + "/history", {"objects"}, &problem)) << problem;
  ASSERT_EQ(stat(own.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0750u);
}

}  // namespace
}  // namespace zrkframe::host
