#include "LineInput.h"

#include <unistd.h>

#include <cerrno>

namespace zrkframe::host {

DescriptorLineInput::DescriptorLineInput(int fd, std::ostream& out, const char* prompt)
    : fd_(fd), out_(out), prompt_(prompt) {}

void DescriptorLineInput::Prompt() {
  if (!prompt_) return;
  out_ << prompt_ << std::flush;
  prompting_ = true;
}

LineInput::Status DescriptorLineInput::ReadAvailable(std::vector<std::string>& lines) {
  char buffer[4096];
  ssize_t count;
  do {
    count = ::read(fd_, buffer, sizeof buffer);
  } while (count < 0 && errno == EINTR);
  if (count <= 0) {
    // An unreadable input ends like an exhausted one: there is nothing more to run.
    if (!partial_.empty()) lines.push_back(std::move(partial_));
    partial_.clear();
    return Status::Ended;
  }
  partial_.append(buffer, static_cast<std::size_t>(count));
  std::size_t start = 0;
  for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(partial_.substr(start, end - start));
  }
  partial_.erase(0, start);
  if (start > 0) prompting_ = false;
  return Status::More;
}

// The prompt line is left as it stands, so that the other output starts on a line of its own.
void DescriptorLineInput::SuspendPrompt() {
  if (prompting_) out_ << '\n';
}

void DescriptorLineInput::ResumePrompt() {
  if (prompting_) out_ << prompt_ << std::flush;
}

void DescriptorLineInput::Ended() {
  if (prompting_) out_ << '\n';
}

}  // namespace zrkframe::host
