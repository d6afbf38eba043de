/*
 * Formats an assertion into one bounded line and picks its outputs by development stage.
 */
#include "Assertion.h"

#include "ZRKEnvironment.h"
#include "ZRKSysLog.h"

#include <cstdio>

namespace zrktolvane {

void ReportAssertion(AssertionKind kind, const char* detail, const char* sourceFile, int line) {
  char message[288];
  // A detail is cut at 40 characters and a path at 128, so the line fits the buffer.
  std::snprintf(message, sizeof message, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                kind == AssertionKind::Pointer ? "ON POINTER " : "BOOL IS FALSE", detail ? detail : "",
                sourceFile ? sourceFile : "", line);
  if (ZRKDevelopmentStage(0)) {
    std::printf("%s", message);
    ZRKSysLogAbend(message);
  } else {
    ZRKSysLogError(message);
  }
}

}  // namespace zrktolvane
