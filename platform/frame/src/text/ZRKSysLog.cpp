#include "ZRKSysLog.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <new>

#include "text/LogLine.h"

namespace {

// A long session logs on and on (a header bound to a repository that cannot be had logs on every
// click): the log keeps its last lines only, and counts the others.
constexpr std::size_t kKeptEntries = 1000;

struct Log {
  std::mutex mutex;
  // A ring once full: next is where the oldest entry is, to be replaced by the newest.
  std::vector<ZRKLogEntry> entries;
  std::size_t next = 0;
  unsigned long long dropped = 0;
  bool echo = true;
};

// Never destroyed: static destructors of modules and libraries may still log at exit.
Log& TheLog() {
  static Log* log = new Log;
  return *log;
}

void Keep(Log& log, ZRKLogKind kind, std::string text) {
  if (log.entries.size() < kKeptEntries) {
    log.entries.push_back({kind, std::move(text)});
    return;
  }
  log.entries[log.next] = {kind, std::move(text)};
  log.next = (log.next + 1) % kKeptEntries;
  ++log.dropped;
}

void Append(ZRKLogKind kind, const char* message) noexcept {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  try {
    std::string text = zrkframe::EscapeControlBytes(message ? message : "");
    if (log.echo) {
      std::fwrite(text.data(), 1, text.size(), stderr);
      if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
      std::fflush(stderr);
    }
    Keep(log, kind, std::move(text));
  } catch (const std::bad_alloc&) {
    // Nothing to keep the line in; what it was about can at least be known to be missing.
    ++log.dropped;
    if (log.echo) std::fputs("ZRKSysLog: out of memory, a line was dropped\n", stderr);
  }
}

}  // namespace

void ZRKSysLogError(const char* message) { Append(ZRKLogKind::Error, message); }

void ZRKSysLogAbend(const char* message) { Append(ZRKLogKind::Abend, message); }

std::vector<ZRKLogEntry> ZRKSysLog::Entries() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  std::vector<ZRKLogEntry> inOrder(log.entries.begin() + static_cast<std::ptrdiff_t>(log.next),
                                   log.entries.end());
  inOrder.insert(inOrder.end(), log.entries.begin(),
                 log.entries.begin() + static_cast<std::ptrdiff_t>(log.next));
  return inOrder;
}

std::vector<ZRKLogEntry> ZRKSysLog::Newest(std::size_t count) {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  const std::size_t kept = log.entries.size();
  std::vector<ZRKLogEntry> newest;
  newest.reserve(std::min(count, kept));
  // The oldest kept entry is at next; the newest just before it.
  for (std::size_t i = kept - std::min(count, kept); i < kept; ++i)
    newest.push_back(log.entries[(log.next + i) % kept]);
  return newest;
}

unsigned long long ZRKSysLog::Logged() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return log.dropped + log.entries.size();
}

unsigned long long ZRKSysLog::DroppedEntries() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return log.dropped;
}

void ZRKSysLog::Clear() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.entries.clear();
  log.next = 0;
  log.dropped = 0;
}

void ZRKSysLog::SetEcho(bool echo) {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.echo = echo;
}
