// Where the console's lines come from while it waits for them: a descriptor to wait on and the
// reading of what it holds once it is readable. The console waits on it together with the other
// descriptors the session follows, so that what happens elsewhere shows while a prompt waits.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

// The longest line read as a command, far beyond any a person or a recorded macro writes. A
// longer one is refused and ends the input: what follows it is no script.
inline constexpr std::size_t kLineLimit = 1u << 20;

class LineInput {
 public:
  virtual ~LineInput() = default;

  // LineTooLong: a line longer than kLineLimit came; nothing after it is read.
  enum class Status { More, Ended, LineTooLong };

  // Readable when ReadAvailable has something to read.
  virtual int Descriptor() const = 0;
  // Shows the prompt for the next line; nothing when there is none.
  virtual void Prompt() = 0;
  // Reads what the descriptor holds without waiting for more and appends each line it completes.
  // Ended: there is no more input; a last line without its line end came with it.
  virtual Status ReadAvailable(std::vector<std::string>& lines) = 0;
  // Other output is about to be written while the prompt waits, and then it has been: the prompt
  // shows again after it.
  virtual void SuspendPrompt() {}
  virtual void ResumePrompt() {}
  // The input ended while the prompt waited (not after quit).
  virtual void Ended() {}
};

// The lines of a descriptor read as they come, with an optional prompt written to out: piped
// input, a script, or a terminal in its ordinary line mode. Each byte is looked at once, so that
// reading costs the same for one long line as for many short ones.
class DescriptorLineInput final : public LineInput {
 public:
  // prompt null: none. The descriptor stays open.
  DescriptorLineInput(int fd, std::ostream& out, const char* prompt = nullptr);

  int Descriptor() const override { return fd_; }
  void Prompt() override;
  Status ReadAvailable(std::vector<std::string>& lines) override;
  void SuspendPrompt() override;
  void ResumePrompt() override;
  void Ended() override;

 private:
  int fd_;
  std::ostream& out_;
  const char* prompt_;
  bool prompting_ = false;
  std::string partial_;
  std::size_t scanned_ = 0;  // bytes of partial_ known to hold no line end
};

}  // namespace zrkframe::host
