// Error and abend logs. Each entry is written as one line to standard error and kept in an
// in-process log that hosts show and tests read. An abend entry does not end the process.
//
// Every control byte of a message (below 0x20, and 0x7F) is written as `\xHH`, but for a newline
// that ends it, so that no name quoted in a message can forge a line. The log keeps the last 1000
// entries and counts the older ones it dropped. Logging never throws.
#pragma once

#include "ZRKFrameExport.h"

#include <cstddef>
#include <string>
#include <vector>

// Writes message as an error line to standard error and the in-process log.
ZRK_FRAME_API void ZRKSysLogError(const char* message);
// As ZRKSysLogError, as an abend line; the process goes on.
ZRK_FRAME_API void ZRKSysLogAbend(const char* message);

// The kind of a line of the in-process log.
enum class ZRKLogKind { Error, Abend };

// One line of the process's log.
struct ZRKLogEntry {
  // What kind of line it is.
  ZRKLogKind kind;
  std::string message;  // escaped, the trailing newline as given
};

class ZRK_FRAME_API ZRKSysLog {
 public:
  // Oldest first.
  static std::vector<ZRKLogEntry> Entries();
  // The count newest entries kept, oldest first: all of them when fewer are kept.
  static std::vector<ZRKLogEntry> Newest(std::size_t count);
  // Every entry logged since the start or the last Clear, dropped ones included: a host that
  // remembers it tells the entries logged since by the difference.
  static unsigned long long Logged();
  // Entries dropped to keep the log's length, since the start or the last Clear.
  static unsigned long long DroppedEntries();
  // Empties the log and resets DroppedEntries.
  static void Clear();
  // Whether entries are also written to standard error (on by default).
  static void SetEcho(bool echo);
};
