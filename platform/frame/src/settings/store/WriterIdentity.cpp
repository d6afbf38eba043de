#include "settings/store/WriterIdentity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace zrkframe {

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// When process pid started, in clock ticks since boot: the 22nd field of /proc/<pid>/stat, which
// follows the command name in parentheses (itself free to hold blanks and parentheses). nullopt
// when there is no such process or its start cannot be read.
std::optional<std::string> StartOf(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream contents;
  contents << stat.rdbuf();
  const std::string text = contents.str();
  const std::size_t nameEnd = text.rfind(')');
  if (!stat || nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(nameEnd + 1));
  std::string field;
  // Field 3 (the state) comes first after the name; the start is field 22.
  for (int number = 3; number <= 22; ++number) {
    if (!(fields >> field)) return std::nullopt;
  }
  return field;
}

}  // namespace

const std::string& ThisWriter() {
  // Made again in a forked child, which inherits the parent's.
  static long madeFor = 0;
  static std::string identity;
  const long pid = ::getpid();
  if (madeFor != pid) {
    identity = std::to_string(pid) + "." + StartOf(pid).value_or("0");
    madeFor = pid;
  }
  return identity;
}

bool IsWriterIdentity(std::string_view identity) {
  const std::size_t dot = identity.find('.');
  if (dot == std::string_view::npos) return AllDigits(identity);
  return AllDigits(identity.substr(0, dot)) && AllDigits(identity.substr(dot + 1));
}

bool MayBeRunning(std::string_view identity) {
  if (!IsWriterIdentity(identity)) return false;
  const std::string_view pidText = identity.substr(0, identity.find('.'));
  long pid = 0;
  if (std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ec != std::errc() || pid <= 0) {
    return false;
  }
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  // A live process with that id; it is the writer unless it started at another moment.
  if (identity.find('.') == std::string_view::npos) return true;
  const std::optional<std::string> start = StartOf(pid);
  return !start || *start == identity.substr(identity.find('.') + 1);
}

}  // namespace zrkframe
