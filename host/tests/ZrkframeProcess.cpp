#include "ZrkframeProcess.h"

#include "TemporaryFolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace zrkframe::host::testing {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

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

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

const char* ZrkframePath() { return ZRKFRAME_PATH; }

ProcessResult RunZrkframe(const std::vector<std::string>& arguments, const std::string& input,
                          const ProcessEnvironment& environment, Streams streams) {
  const TemporaryFolder folder("zrkframe-streams");
  const std::string inPath = folder.Path() + "/in", outPath = folder.Path() + "/out",
                    errPath = folder.Path() + "/err";
  std::ofstream(inPath, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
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
  if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + ZrkframePath());

  int status = 0;
  waitpid(child, &status, 0);
  ProcessResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ContainsBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  if (block.empty() || block.size() > lines.size()) return block.empty();
  for (std::size_t start = 0; start + block.size() <= lines.size(); ++start) {
    if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(start)))
      return true;
  }
  return false;
}

std::vector<std::string> TableRows(const std::string& text) {
  static const std::regex aligningBlanks(" {2,}");
  std::vector<std::string> rows;
  for (const std::string& line : Lines(text)) rows.push_back(std::regex_replace(line, aligningBlanks, " | "));
  return rows;
}

std::vector<std::string> ConsoleErrors(const std::string& err) {
  std::vector<std::string> errors;
  for (const std::string& line : Lines(err)) {
    if (line.rfind("zrkframe: ", 0) == 0) errors.push_back(line);
  }
  return errors;
}

}  // namespace zrkframe::host::testing
