#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>

namespace zrkframe::host {

bool StandardOutput::Check(bool written) {
  // stdout is line buffered: a write that fails may be the flush of a line an earlier call left,
  // which stdout then remembers as an error of its own.
  if ((!written || std::ferror(stdout)) && failure_ == 0) failure_ = errno != 0 ? errno : EIO;
  return failure_ == 0;
}

bool StandardOutput::Flush() {
  errno = 0;
  return Check(std::fflush(stdout) == 0);
}

int StandardOutput::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  errno = 0;
  return Check(std::fputc(c, stdout) != EOF) ? c : traits_type::eof();
}

std::streamsize StandardOutput::xsputn(const char* text, std::streamsize count) {
  errno = 0;
  const std::size_t written = std::fwrite(text, 1, static_cast<std::size_t>(count), stdout);
  return Check(written == static_cast<std::size_t>(count)) ? count : 0;
}

int StandardOutput::sync() { return Flush() ? 0 : -1; }

}  // namespace zrkframe::host
