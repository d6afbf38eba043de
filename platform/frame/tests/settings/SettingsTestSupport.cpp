#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zrksettingstest {

namespace fs = std::filesystem;

namespace {

// Gives every folder below root its write permission back, so that remove_all can empty it.
void MakeWritable(const std::string& root) {
  std::error_code code;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, code);
  for (auto it = fs::recursive_directory_iterator(root, code);
       !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
    if (it->is_directory(code))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, code);
  }
}

void DropPermissionOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[capability / 32].effective &= ~(1u << (capability % 32));
  }
  ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zrksettings-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr)
    ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  MakeWritable(path_);
  std::error_code code;
  fs::remove_all(path_, code);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool MakeFolders(const std::string& path) {
  std::error_code code;
  fs::create_directories(path, code);
  return !code;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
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

void Pipe::CloseWriteEnd() {
  ::close(fds_[1]);
  fds_[1] = -1;
}

int StartChild(const std::function<void()>& body) {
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

}  // namespace zrksettingstest
