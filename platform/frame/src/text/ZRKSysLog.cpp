#include "ZRKSysLog.h"

#include <cstdio>
#include <mutex>

namespace {

struct Log {
  std::mutex mutex;
  std::vector<ZRKLogEntry> entries;
  bool echo = true;
};

// Never destroyed: static destructors of modules and libraries may still log at exit.
Log& TheLog() {
  static Log* log = new Log;
  return *log;
}

void Append(ZRKLogKind kind, const char* message) {
  std::string text = message ? message : "";
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  if (log.echo) {
    std::string line = text;
    if (line.empty() || line.back() != '\n') line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  log.entries.push_back({kind, std::move(text)});
}

}  // namespace

void ZRKSysLogError(const char* message) { Append(ZRKLogKind::Error, message); }

void ZRKSysLogAbend(const char* message) { Append(ZRKLogKind::Abend, message); }

std::vector<ZRKLogEntry> ZRKSysLog::Entries() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return log.entries;
}

void ZRKSysLog::Clear() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.entries.clear();
}

void ZRKSysLog::SetEcho(bool echo) {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.echo = echo;
}
