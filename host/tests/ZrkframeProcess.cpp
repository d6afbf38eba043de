/*
 * Starts zrkframe or a shell as a child process and gives tests its output and exit status. The
 * two one-shot runners send the output to files, wait for the child and then read them, so a large
 * output cannot block it as a full pipe would. RunningZrkframe talks to a live child over two
 * pipes instead: what is read gathers in one buffer, which ReadUntil consumes from the front. The
 * functions at the end split captured text into lines and pick out what tests compare.
 */
#include "ZrkframeProcess.h"

#include "TemporaryFolder.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace zrkframe::host::testing {

namespace {

// A file that cannot be opened gives an empty string; RunZrkframe counts on this for the error
// file when both streams go to one.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Builds the child's environment from this process's own, leaving out each variable that changes
// sets or unsets and then appending the set ones. A name in both lists therefore ends up set.
std::vector<std::string> ChildEnvironment(const ProcessEnvironment& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    bool replaced = false;
    for (const auto& [setName, value] : changes.set) replaced = replaced || setName == name;
    for (const std::string& unsetName : changes.unset) replaced = replaced || unsetName == name;
    if (!replaced) variables.push_back(variable);
  }
  for (const auto& [name, value] : changes.set) variables.push_back(name + "=" + value);
  return variables;
}

// Makes the null-terminated array that posix_spawn expects. The pointers lead into strings, which
// must stay alive and unchanged until the spawn has returned.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Waits for child to exit; its status and what it wrote to the two files.
ProcessResult Finished(pid_t child, const std::string& outPath, const std::string& errPath) {
  int status = 0;
  waitpid(child, &status, 0);
  ProcessResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

}  // namespace

const char* ZrkframePath() { return ZRKFRAME_PATH; }

ProcessResult RunZrkframe(const std::vector<std::string>& arguments, const std::string& input,
                          const ProcessEnvironment& environment, Streams streams) {
  const TemporaryFolder folder("zrkframe-streams");
  const std::string inPath = folder.Path() + "/in", outPath = folder.Path() + "/out",
                    errPath = folder.Path() + "/err";
  // The temporary stream is closed at the end of this statement, so the input is complete on disk
  // before the child opens it.
  std::ofstream(inPath, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // File actions run in the order they were added, so standard output is already the file when it
  // is duplicated here. Both descriptors then share one file offset, which keeps the two streams
  // in the order they were written; opening the file twice would let them overwrite each other.
  if (streams == Streams::Together) {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  }

  std::vector<std::string> argv{ZrkframePath()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = ChildEnvironment(environment);
  std::vector<char*> argvPointers = Pointers(argv), envpPointers = Pointers(envp);

  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, ZrkframePath(), &actions, nullptr, argvPointers.data(), envpPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number directly, and 0 for success.
  if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + ZrkframePath());
  return Finished(child, outPath, errPath);
}

// The folder should be an absolute path: the child changes into it before opening the output
// files, while this process opens the same paths from its own directory.
ProcessResult RunShell(const std::string& script, const std::string& folder) {
  // Cuts the program's name off its path: "/build/bin/zrkframe" gives "/build/bin".
  const std::string programs = std::string(ZrkframePath()).substr(0, std::string(ZrkframePath()).rfind('/'));
  const char* path = std::getenv("PATH");
  const ProcessEnvironment environment{{{"PATH", programs + ":" + (path ? path : "/usr/bin:/bin")},
                                        {"HOME", folder},
                                        {"TMPDIR", folder},
                                        {"ZRK_SETTINGS_DIR", folder + "/settings"}},
                                       {"XDG_CONFIG_HOME", "XDG_STATE_HOME"}};
  std::vector<std::string> envp = ChildEnvironment(environment);
  // The script is passed as a single argument, so it needs no extra quoting; -e ends it at the
  // first command that fails unhandled.
  std::vector<std::string> argv{"/bin/sh", "-e", "-c", script};
  std::vector<char*> argvPointers = Pointers(argv), envpPointers = Pointers(envp);
  const std::string outPath = folder + "/.out", errPath = folder + "/.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, "/bin/sh", &actions, nullptr, argvPointers.data(), envpPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start /bin/sh");
  ProcessResult result = Finished(child, outPath, errPath);
  // The folder belongs to the caller, so the two capture files are taken away again and a later
  // look at its contents finds only what the script left.
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

RunningZrkframe::RunningZrkframe(const std::vector<std::string>& arguments) {
  int in[2], out[2];
  // Close-on-exec keeps the child from inheriting the original pipe ends. If it held the write end
  // of its own input, it would never see that input end. The copies made by dup2 below do not
  // carry the flag and stay open in the child.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot make pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  std::vector<std::string> argv{ZrkframePath()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = ChildEnvironment({});
  std::vector<char*> argvPointers = Pointers(argv), envpPointers = Pointers(envp);
  const int spawned =
      posix_spawn(&pid_, ZrkframePath(), &actions, nullptr, argvPointers.data(), envpPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies by now. While this process kept the write end of the output pipe
  // open, reading would never reach the end of output.
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
  if (spawned != 0) {
    pid_ = -1;
    throw std::runtime_error(std::string("cannot start ") + ZrkframePath());
  }
}

RunningZrkframe::~RunningZrkframe() {
  // The check matters because kill with -1 signals every process it may reach. Finish sets pid_ to
  // -1 once the child is reaped; otherwise the child is killed here and waited for, so that no
  // zombie remains.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
}

void RunningZrkframe::Type(const std::string& line) {
  const std::string typed = line + "\n";
  // A partial write counts as a failure too, as does typing after CloseInput, when the descriptor
  // is -1.
  if (write(input_, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
    throw std::runtime_error("cannot write to zrkframe");
}

void RunningZrkframe::Interrupt() {
  if (pid_ > 0) kill(pid_, SIGINT);
}

void RunningZrkframe::CloseInput() {
  if (input_ >= 0) close(input_);
  // Marks the pipe as closed, so that Finish and the destructor can follow without closing the
  // same descriptor number twice.
  input_ = -1;
}

// Waits up to timeoutMs for output and appends one chunk of at most 4096 bytes to shown_. False
// means a timeout, an error or the end of output, without telling them apart.
bool RunningZrkframe::ReadSome(int timeoutMs) {
  pollfd ready{output_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t count = read(output_, buffer, sizeof buffer);
  if (count <= 0) return false;
  shown_.append(buffer, static_cast<std::size_t>(count));
  return true;
}

bool RunningZrkframe::ReadUntil(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    // The whole buffer is searched again after each read, so a text split across two chunks is
    // still found. On failure shown_ keeps everything, for Unconsumed to show.
    if (const std::size_t found = shown_.find(text); found != std::string::npos) {
      shown_.erase(0, found + text.size());
      return true;
    }
    // The time left is worked out anew each round, so a child that keeps writing small pieces
    // cannot stretch the wait past the deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
  }
}

// Closing the input first lets a child that reads to the end of its input stop by itself. Output
// is drained before waiting, since a child blocked on a full pipe would never exit.
int RunningZrkframe::Finish() {
  CloseInput();
  while (ReadSome(60000)) {
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Drops the carriage return of a CRLF line end, so "a\r\n\nb" gives "a", an empty line and
    // "b".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ContainsBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  // An empty block is found in any text, even an empty one; a block longer than the text never is.
  if (block.empty() || block.size() > lines.size()) return block.empty();
  for (std::size_t start = 0; start + block.size() <= lines.size(); ++start) {
    if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(start)))
      return true;
  }
  return false;
}

std::vector<std::string> TableRows(const std::string& text) {
  // Two or more blanks count as a column gap, so single blanks inside a cell survive: "click ID
  // the log" becomes "click ID | the log".
  static const std::regex aligningBlanks(" {2,}");
  std::vector<std::string> rows;
  for (const std::string& line : Lines(text)) rows.push_back(std::regex_replace(line, aligningBlanks, " | "));
  return rows;
}

std::vector<std::string> ConsoleErrors(const std::string& err) {
  std::vector<std::string> errors;
  for (const std::string& line : Lines(err)) {
    // Searching backwards from position 0 can only match at the start of the line.
    if (line.rfind("zrkframe: ", 0) == 0) errors.push_back(line);
  }
  return errors;
}

}  // namespace zrkframe::host::testing
