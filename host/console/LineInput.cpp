#include "LineInput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zrkframe::host {

DescriptorLineInput::DescriptorLineInput(int fd, std::ostream& out, const char* prompt)
    : fd_(fd), out_(out), prompt_(prompt) {}

void DescriptorLineInput::Prompt() {
  if (!prompt_) return;
  out_ << prompt_ << std::flush;
  prompting_ = true;
}

LineInput::Status DescriptorLineInput::ReadAvailable(std::vector<std::string>& lines) {
  constexpr std::size_t kChunk = std::size_t{64} * 1024;
  const std::size_t held = partial_.size();
  partial_.resize(held + kChunk);
  ssize_t count;
  do {
    count = ::read(fd_, partial_.data() + held, kChunk);
  } while (count < 0 && errno == EINTR);
  partial_.resize(held + static_cast<std::size_t>(count > 0 ? count : 0));
  if (count <= 0) {
    // An unreadable input ends like an exhausted one: there is nothing more to run.
    if (!partial_.empty()) lines.push_back(std::move(partial_));
    partial_.clear();
    scanned_ = 0;
    return Status::Ended;
  }
  std::size_t start = 0;
  for (const char* end; (end = static_cast<const char*>(
                             std::memchr(partial_.data() + scanned_, '\n', partial_.size() - scanned_)));) {
    const std::size_t at = static_cast<std::size_t>(end - partial_.data());
    if (at - start > kLineLimit) return Status::LineTooLong;
    lines.emplace_back(partial_, start, at - start);
    start = scanned_ = at + 1;
  }
  partial_.erase(0, start);
  scanned_ = partial_.size();
  if (start > 0) prompting_ = false;
  return partial_.size() > kLineLimit ? Status::LineTooLong : Status::More;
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
