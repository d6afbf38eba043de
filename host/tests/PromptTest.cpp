// The interactive console at a terminal: zrkframe under a pseudo-terminal.
#include "TemporaryFolder.h"
#include "ZrkframeProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zrkframe::host::testing {
namespace {

constexpr const char* kPrompt = "zrkframe> ";
// An upper limit for one ReadUntil, not a delay: it returns as soon as the text is there.
constexpr auto kPatience = std::chrono::seconds(30);

class PromptTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // zrkframe at a new terminal, its history and home in the test's own folder; its standard
  // output goes to output when that is given, as with "zrkframe > out.txt".
  void Start(const std::string& output = {}, unsigned short columns = 80) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    ASSERT_GE(child_, 0) << "forkpty failed";
    if (child_ == 0) {
      if (!output.empty()) {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
        close(fd);
      }
      setenv("HOME", home_.Path().c_str(), 1);
      setenv("XDG_STATE_HOME", (home_.Path() + "/state").c_str(), 1);
      setenv("TERM", "xterm", 1);
      execl(ZrkframePath(), ZrkframePath(), "--settings", settings_.Path().c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    exited_ = false;
  }

  void TearDown() override { Stop(); }

  void Stop() {
    // A child already waited for must not be signalled, since its process ID may belong to another
    // process by then.
    if (child_ > 0 && !exited_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
      exited_ = true;
    }
    if (terminal_ >= 0) close(terminal_);
    terminal_ = -1;
  }

  // What the terminal shows until text appears (true) or the terminal closes or time runs out.
  bool ReadUntil(const std::string& text, std::string& shown) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (shown.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{terminal_, POLLIN, 0};
      // Waits only for the time still left, so output that trickles in cannot stretch the wait
      // past the deadline.
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t count = read(terminal_, buffer, sizeof buffer);
      if (count <= 0) return false;  // EIO once the child has closed its side
      shown.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
  }

  // Keys as the terminal sends them: "\033[A" for the up arrow, "\t" for Tab.
  void Press(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  void Type(const std::string& line) {
    const std::string typed = line + "\n";
    ASSERT_EQ(write(terminal_, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  }

  // Types quit, reads what the terminal shows until it closes, and answers the exit status.
  int QuitAndWait(std::string& shown) {
    Type("quit");
    ReadUntil("never shown", shown);
    return WaitForExit();
  }

  int WaitForExit() {
    int status = 0;
    waitpid(child_, &status, 0);
    exited_ = true;
    // A death by signal becomes 128 plus its number, as in a shell: SIGKILL, which is 9, gives
    // 137. It cannot be mistaken for the 0 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  TemporaryFolder settings_{"zrkframe-prompt-settings"};
  TemporaryFolder home_{"zrkframe-prompt-home"};
  int terminal_ = -1;
  pid_t child_ = -1;
  bool exited_ = false;
};

TEST_F(PromptTest, PromptsRunsCommandsReportsErrorsAndQuits) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_NE(shown.find("Type 'help' for the commands."), std::string::npos) << shown;

  shown.clear();
  Type("click ZRKTPSCmdHideAllHdr");
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_NE(shown.find("command started: ZRKTPSCmdHideAll"), std::string::npos) << shown;

  shown.clear();
  Type("nonsense");
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_NE(shown.find("zrkframe: unknown command 'nonsense'"), std::string::npos) << shown;

  EXPECT_EQ(QuitAndWait(shown), 0);
}

TEST_F(PromptTest, EndOfInputAtThePromptEndsTheSession) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  const char endOfFile = 4;  // ^D at the start of a line
  ASSERT_EQ(write(terminal_, &endOfFile, 1), 1);
  ReadUntil("never shown", shown);
  EXPECT_EQ(WaitForExit(), 0);
}

// What a line editor gives: the up arrow brings back the last command, Tab completes a command's
// name and then a header ID, Ctrl-C drops the line typed so far and the session goes on.
TEST_F(PromptTest, ArrowRecallsTabCompletesAndCtrlCCancelsTheLine) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;

  shown.clear();
  Type("objects");
  ASSERT_TRUE(ReadUntil("Front capture", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Press("\033[A");
  Press("\r");
  ASSERT_TRUE(ReadUntil("Front capture", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;

  shown.clear();
  Press("clic");
  Press("\t");
  ASSERT_TRUE(ReadUntil("k ", shown)) << shown;
  Press("ZRKTPSCmdHi");
  Press("\t");
  ASSERT_TRUE(ReadUntil("deAllHdr ", shown)) << shown;
  Press("\r");
  ASSERT_TRUE(ReadUntil("  command started: ZRKTPSCmdHideAll", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;

  shown.clear();
  Press("click ZRKTPSCmdShowAllHdr");
  ASSERT_TRUE(ReadUntil("ShowAllHdr", shown)) << shown;
  Press("\003");
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Type("log");
  ASSERT_TRUE(ReadUntil("the log is empty", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_EQ(shown.find("ZRKTPSCmdShowAll"), std::string::npos) << shown;

  EXPECT_EQ(QuitAndWait(shown), 0);
}

// Tables are wrapped to the terminal's width.
TEST_F(PromptTest, HelpFitsANarrowTerminal) {
  Stop();
  Start({}, 70);
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Type("help");
  ASSERT_TRUE(ReadUntil("'help COMMAND' shows", shown)) << shown;
  for (const std::string& line : Lines(shown)) EXPECT_LE(line.size(), 70u) << line;
  EXPECT_EQ(QuitAndWait(shown), 0);
}

// Ctrl-R finds an earlier line and one Enter runs it, as in a readline shell.
TEST_F(PromptTest, CtrlRFindsAnEarlierLineAndOneEnterRunsIt) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Type("log");
  ASSERT_TRUE(ReadUntil("the log is empty\r\n" + std::string(kPrompt), shown)) << shown;
  shown.clear();
  Type("objects");
  // Keys typed while a command runs meet the terminal in its ordinary mode, where Ctrl-R is the
  // terminal's own: the search starts once the prompt is back.
  ASSERT_TRUE(ReadUntil("Hole 12H7", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Press("\022lo");
  ASSERT_TRUE(ReadUntil("log", shown)) << shown;
  Press("\r");
  ASSERT_TRUE(ReadUntil("the log is empty", shown)) << shown;
  EXPECT_EQ(QuitAndWait(shown), 0);
}

// As "zrkframe > out.txt": the prompt and the editing stay on the terminal, and each typed line
// runs with its output in the file.
TEST_F(PromptTest, TypedLinesRunWithOutputRedirectedToAFile) {
  Stop();
  const std::string output = home_.Path() + "/out.txt";
  Start(output);
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  Type("objects");
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  Type("nonsense");
  ASSERT_TRUE(ReadUntil("zrkframe: unknown command 'nonsense'", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_EQ(QuitAndWait(shown), 0) << shown;
  std::ostringstream written;
  written << std::ifstream(output).rdbuf();
  EXPECT_NE(written.str().find("Front capture"), std::string::npos) << written.str();
  EXPECT_EQ(written.str().find(kPrompt), std::string::npos) << written.str();
  EXPECT_EQ(shown.find("Front capture"), std::string::npos) << shown;
}

// Ctrl-C while a command waits ends the command, not the session: the prompt is back long
// before the wait would have ended.
TEST_F(PromptTest, CtrlCEndsAWaitAndThePromptComesBack) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Type("wait 600");
  ASSERT_TRUE(ReadUntil("wait 600\r\n", shown)) << shown;
  Press("\003");
  ASSERT_TRUE(ReadUntil("zrkframe: interrupted", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  EXPECT_EQ(QuitAndWait(shown), 0);
}

// The history is the user's own file, and a second session at a terminal recalls the first's.
TEST_F(PromptTest, HistoryIsThereInTheNextSession) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  Type("mode review on");
  ASSERT_TRUE(ReadUntil("review mode on", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  ASSERT_EQ(QuitAndWait(shown), 0);
  Stop();

  const std::string history = home_.Path() + "/state/zrktolvane/history";
  struct stat status {};
  ASSERT_EQ(stat(history.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  Start();
  shown.clear();
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  shown.clear();
  Press("\033[A");
  Press("\033[A");
  Press("\r");
  ASSERT_TRUE(ReadUntil("review mode on", shown)) << shown;
}

TEST_F(PromptTest, AClickWhoseSaveFailedSaysSoAndQuittingSavesTheValueOnceThePathIsFixed) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  const std::string folder = settings_.Path() + "/settings";
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/ZRKTPSCheckHdr.zrkset";
  ASSERT_EQ(mkfifo((file + ".lock").c_str(), 0644), 0);
  shown.clear();
  Type("check ZRKTPSNamesHdr ShowNames 0");
  ASSERT_TRUE(ReadUntil("unchecked", shown)) << shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;

  shown.clear();
  Type("click ZRKTPSNamesHdr");
  ASSERT_TRUE(ReadUntil("saved again at quit", shown)) << shown;
  EXPECT_NE(
      shown.find("  save failed: cannot save " + file + ": " + file + ".lock is a FIFO, not a regular file"),
      std::string::npos)
      << shown;
  EXPECT_NE(shown.find("zrkframe: not saved: ZRKTPSCheckHdr; kept in memory, saved again at quit"),
            std::string::npos)
      << shown;
  EXPECT_FALSE(std::filesystem::exists(file));

  std::filesystem::remove(file + ".lock");
  EXPECT_EQ(QuitAndWait(shown), 0) << shown;
  std::ostringstream saved;
  saved << std::ifstream(file).rdbuf();
  EXPECT_EQ(saved.str(), "ZRKSettings 1\n\"ShowNames\" = 1\n");
}

// While the prompt waits, what another process saved shows on lines of its own, and the prompt
// comes back under it.
TEST_F(PromptTest, WhatAnotherProcessSavesShowsWhileThePromptWaitsAndThePromptComesBack) {
  std::string shown;
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;
  Type("check ZRKTPSNamesHdr ShowNames 0");
  ASSERT_TRUE(ReadUntil(kPrompt, shown)) << shown;

  shown.clear();
  const ProcessResult other = RunZrkframe(
      {"--settings", settings_.Path(), "-c", "check ZRKTPSNamesHdr ShowNames 0; click ZRKTPSNamesHdr"});
  ASSERT_EQ(other.exitStatus, 0) << other.err;
  ASSERT_TRUE(ReadUntil(std::string("header ZRKTPSNamesHdr: unchecked -> checked\r\n") + kPrompt, shown))
      << shown;
  EXPECT_EQ(shown.rfind(kPrompt, 0), std::string::npos)
      << "the report starts on a line of its own: " << shown;
  EXPECT_NE(shown.find("\r\nsaved by another process: ZRKTPSCheckHdr -> "), std::string::npos) << shown;

  EXPECT_EQ(QuitAndWait(shown), 0);
}

}  // namespace
}  // namespace zrkframe::host::testing
