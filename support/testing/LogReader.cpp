/*
 * Filters the frame's log entries by kind, or takes the newest, for tests to compare.
 */
#include "LogReader.h"

namespace zrktest {

std::vector<std::string> LogMessages(ZRKLogKind kind) {
  std::vector<std::string> messages;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    if (entry.kind == kind) messages.push_back(entry.message);
  return messages;
}

int LogCount(ZRKLogKind kind) { return static_cast<int>(LogMessages(kind).size()); }

std::string LastLogMessage() {
  // One list serves both the empty check and back(), which is undefined on an empty vector.
  const std::vector<ZRKLogEntry> entries = ZRKSysLog::Entries();
  return entries.empty() ? std::string() : entries.back().message;
}

}  // namespace zrktest
