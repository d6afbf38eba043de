// The module's consistency-check message, as a test expects it byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zrktest {

inline constexpr const char* kPointerKind = "ON POINTER ";
inline constexpr const char* kConditionKind = "BOOL IS FALSE";

// Success when message is exactly the assertion form for kind, detail and source at the line it
// names; the line must be a positive number, shown in at least four columns.
::testing::AssertionResult IsAssertionMessage(const std::string& message, const std::string& kind,
                                              const std::string& detail, const std::string& source);

}  // namespace zrktest
