// Lines read from a descriptor as they arrive: pieces of lines, several lines at once, the end.
#include "LineInput.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace zrkframe::host {
namespace {

// A pipe plays the descriptor: tests write to fds_[1], the input under test reads fds_[0], and
// shown_ collects what it writes for the prompt.
class LineInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  void TearDown() override {
    for (const int fd : fds_)
      if (fd >= 0) close(fd);
  }

  // The pieces sent are far smaller than a pipe's buffer, so the write does not wait for a reader.
  void Send(const std::string& bytes) {
    ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWriter() {
    close(fds_[1]);
    // Marks the end as closed, or TearDown would close the same number a second time.
    fds_[1] = -1;
  }

  int fds_[2] = {-1, -1};
  std::ostringstream shown_;
};

TEST_F(LineInputTest, DeliversEachLineOnceItIsWholeAndTheRestAtTheEnd) {
  // linesAfterEach has one entry per piece. "cli" completes nothing, "ck A\nmenu" completes "click
  // A" and holds "menu" back, and " X\n" completes "menu X". An empty line counts as a line, a
  // carriage return stays in it, and "quit" without a newline is delivered at the end.
  const struct {
    std::vector<std::string> pieces;
    std::vector<std::vector<std::string>> linesAfterEach;
    std::vector<std::string> atTheEnd;
  } cases[] = {
      {{"headers\n"}, {{"headers"}}, {}},
      {{"cli", "ck A\nmenu", " X\n"}, {{}, {"click A"}, {"menu X"}}, {}},
      {{"a\nb\n\nc\n"}, {{"a", "b", "", "c"}}, {}},
      {{"quit"}, {{}}, {"quit"}},
      {{"a\r\n"}, {{"a\r"}}, {}},
  };
  for (const auto& c : cases) {
    // Every case needs a fresh pipe, since the case before closed its writer. The first pass
    // replaces the pipe the fixture opened.
    TearDown();
    SetUp();
    DescriptorLineInput input(fds_[0], shown_);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      Send(c.pieces[i]);
      std::vector<std::string> lines;
      EXPECT_EQ(input.ReadAvailable(lines), LineInput::Status::More);
      EXPECT_EQ(lines, c.linesAfterEach[i]) << "after piece " << i << " '" << c.pieces[i] << "'";
    }
    CloseWriter();
    // A pipe reports its end once the write side is closed, so the unfinished line can come out
    // now.
    std::vector<std::string> lines;
    EXPECT_EQ(input.ReadAvailable(lines), LineInput::Status::Ended);
    EXPECT_EQ(lines, c.atTheEnd);
  }
  EXPECT_EQ(shown_.str(), "") << "no prompt was asked for";
}

TEST_F(LineInputTest, OtherOutputLeavesThePromptLineAndShowsThePromptAgainOnlyWhileItWaits) {
  DescriptorLineInput input(fds_[0], shown_, "> ");
  input.Prompt();
  input.SuspendPrompt();
  shown_ << "elsewhere\n";
  input.ResumePrompt();
  // Suspending ends the prompt's line with a newline, and resuming writes the prompt again below
  // the other output.
  EXPECT_EQ(shown_.str(), "> \nelsewhere\n> ");

  Send("headers\n");
  std::vector<std::string> lines;
  ASSERT_EQ(input.ReadAvailable(lines), LineInput::Status::More);
  shown_.str("");
  // The line is in: a command's own output follows the typed line, with no prompt around it.
  input.SuspendPrompt();
  input.ResumePrompt();
  EXPECT_EQ(shown_.str(), "");

  input.Prompt();
  CloseWriter();
  ASSERT_EQ(input.ReadAvailable(lines), LineInput::Status::Ended);
  input.Ended();
  EXPECT_EQ(shown_.str(), "> \n");
}

TEST_F(LineInputTest, WithoutAPromptNothingIsEverWritten) {
  DescriptorLineInput input(fds_[0], shown_);
  input.Prompt();
  input.SuspendPrompt();
  input.ResumePrompt();
  input.Ended();
  EXPECT_EQ(shown_.str(), "");
}

}  // namespace
}  // namespace zrkframe::host
