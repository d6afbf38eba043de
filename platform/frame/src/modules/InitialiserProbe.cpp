#include "modules/InitialiserProbe.h"
#include "modules/ThrowingOpen.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace zrkframe {

namespace {

int reportDescriptor = -1;

constexpr int kThrewStatus = 70;

// In the child: what the exception said goes to the parent, and the child ends without running
// anything of the parent's (no atexit handlers, no flushing of its buffers).
[[noreturn]] void Report(const std::string& what) {
  if (write(reportDescriptor, what.data(), what.size()) < 0) _exit(kThrewStatus);
  _exit(kThrewStatus);
}

// An exception leaves an initialiser through dlopen when something up the stack catches it, and
// calls std::terminate when nothing does: either way it is reported.
[[noreturn]] void ReportCurrentException() {
  try {
    if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("an exception that is no std::exception");
  }
  Report("std::terminate without an exception");
}

[[noreturn]] void LoadInChild(const std::string& path, int descriptor) {
  reportDescriptor = descriptor;
  // What the initialisers print or log, they print again when the host loads the module.
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  std::set_terminate(&ReportCurrentException);
  // A file that does not load is reported by the host's own dlopen.
  try {
    OpenLibraryMayThrow(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  } catch (...) {
    ReportCurrentException();
  }
  _exit(0);
}

std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
      // A module's message is for one line, not for the host's memory.
      if (text.size() > 4096) break;
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  return text;
}

}  // namespace

std::string ProbeInitialisers(const std::string& path) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  // The child's exit or crash must not write out what the host still buffers.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // Without a child to try it in, the module is loaded as it would be without the probe.
    return {};
  }
  if (child == 0) {
    close(pipeEnds[0]);
    LoadInChild(path, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  const std::string what = ReadAll(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (!what.empty()) return "its initialisers threw: " + what;
  if (WIFSIGNALED(status))
    return "its initialisers ended the process with signal " + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  return "its initialisers ended the process with exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace zrkframe
