// Error and abend logs. Each entry is written as one line to standard error and kept in an
// in-process log that hosts show and tests read. An abend entry does not end the process.
#pragma once

#include "ZRKFrameExport.h"

#include <string>
#include <vector>

ZRK_FRAME_API void ZRKSysLogError(const char* message);
ZRK_FRAME_API void ZRKSysLogAbend(const char* message);

enum class ZRKLogKind { Error, Abend };

struct ZRKLogEntry {
  ZRKLogKind kind;
  std::string message;  // as given, trailing newline included
};

class ZRK_FRAME_API ZRKSysLog {
 public:
  static std::vector<ZRKLogEntry> Entries();
  static void Clear();
  // Whether entries are also written to standard error (on by default).
  static void SetEcho(bool echo);
};
