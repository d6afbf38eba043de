// The module's consistency check: one message form for an unexpected null pointer or a false
// condition, after which the caller goes on with the path it states.
//
// The message goes to standard output and the abend log at a development stage, to the error
// log otherwise.
#pragma once

namespace zrktolvane {

enum class AssertionKind { Pointer, Condition };

// sourceFile names the module source without extension, as the messages show it.
void ReportAssertion(AssertionKind kind, const char* detail, const char* sourceFile, int line);

inline void ReportPointerAssertion(const char* sourceFile, int line, const char* detail = "") {
  ReportAssertion(AssertionKind::Pointer, detail, sourceFile, line);
}

inline void ReportConditionAssertion(const char* sourceFile, int line, const char* detail = "") {
  ReportAssertion(AssertionKind::Condition, detail, sourceFile, line);
}

}  // namespace zrktolvane
