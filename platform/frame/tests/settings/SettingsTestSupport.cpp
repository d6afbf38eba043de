/*
 * Runs pieces of a test in forked children and lets processes meet through a pipe. A child answers
 * through its exit status: StartChild turns recorded test failures into 0 or 1, WaitForChild
 * collects the status and ExitedCleanly judges it.
 */
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zrktest {

namespace {

void DropPermissionOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // The sets span two 32-bit words: the quotient picks the word and the remainder the bit, so
    // CAP_DAC_OVERRIDE, number 1, is bit 1 of word 0. Other bits stay as capget read them.
    data[capability / 32].effective &= ~(1u << (capability % 32));
  }
  ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
}

}  // namespace

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(zrksupport::WriteFileBytes(path, bytes)) << "cannot write " << path;
}

Pipe::Pipe() { EXPECT_EQ(::pipe(fds_), 0); }

Pipe::~Pipe() {
  for (const int fd : fds_) {
    if (fd >= 0) ::close(fd);
  }
}

void Pipe::Signal() {
  const char byte = 1;
  EXPECT_EQ(::write(fds_[1], &byte, 1), 1);
}

bool Pipe::Wait() {
  char byte = 0;
  ssize_t count;
  do {
    count = ::read(fds_[0], &byte, 1);
  } while (count < 0 && errno == EINTR);
  return count == 1;
}

bool Pipe::Signalled() const {
  pollfd readable{fds_[0], POLLIN, 0};
  return ::poll(&readable, 1, 0) == 1;
}

void Pipe::CloseWriteEnd() {
  ::close(fds_[1]);
  // Keeps the destructor from closing the same descriptor number a second time.
  fds_[1] = -1;
}

int StartChild(const std::function<void()>& body) {
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  EXPECT_GT(pid, 0) << "fork failed";
  return pid;
}

int WaitForChild(int pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "waitpid failed";
      // This value does not decode as a normal exit, so ExitedCleanly answers false for it.
      return -1;
    }
  }
  return status;
}

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

int RunInChild(const std::function<void()>& body) { return WaitForChild(StartChild(body)); }

int RunWithoutPermissionOverride(const std::function<void()>& body) {
  return RunInChild([&] {
    DropPermissionOverride();
    if (!::testing::Test::HasFailure()) body();
  });
}

}  // namespace zrktest
