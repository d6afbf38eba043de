// What the settings tests share: a temporary folder per test, whole-file reads and writes, and
// running a piece of a test in a child process.
#pragma once

#include "Files.h"
#include "TemporaryFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace zrksettingstest {

using zrksupport::FileExists;
using zrksupport::FolderEntries;
using zrksupport::MakeFolders;
using zrksupport::ReadFileBytes;
using zrksupport::TemporaryFolder;

// Fails the test when the file cannot be written whole.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// One byte from one process to another, for the steps of a test to meet across a fork.
class Pipe {
 public:
  Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe();

  void Signal();
  // Answers false when the other end was closed without a signal.
  bool Wait();
  // Whether a signal (or the close of the other end) is there to be read, without waiting.
  bool Signalled() const;
  // After this, a Wait at the other end answers false.
  void CloseWriteEnd();

 private:
  int fds_[2] = {-1, -1};
};

// Runs body in a forked child. The child exits with 0 when body returned without a failed
// expectation, 1 otherwise; the parent answers the wait status. Use only the storage engine in
// body, never the frame library's global state.
int RunInChild(const std::function<void()>& body);
// Starts body in a forked child and answers its pid at once.
int StartChild(const std::function<void()>& body);
int WaitForChild(int pid);
bool ExitedCleanly(int status);

// Runs body in a child that cannot bypass file permissions, even as root, so that a read-only
// folder is read-only for it.
int RunWithoutPermissionOverride(const std::function<void()>& body);

}  // namespace zrksettingstest
