/*
 * Calls SetBasicModesOnHeader with a null header at development stages 0 and 1, then checks which
 * log gets the assertion message, that the other log stays empty, and whether standard output
 * carries the same text.
 */
#include "AssertionText.h"
#include "FrameFixture.h"
#include "ZRKEnvironment.h"
#include "ZRKTPSHdrDefines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zrktest::FrameFixture;
using zrktest::IsAssertionMessage;
using zrktest::LogMessages;

constexpr const char* kHdrDefinesSource = "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSHdrDefines";

using AssertionLogTest = FrameFixture;

// The module's own report, through its exported code: the form and the choice of log are the
// ones AssertionFormTest pins on the helper itself.
TEST_F(AssertionLogTest, TheModulesReportGoesToTheLogTheDevelopmentStageChooses) {
  const struct {
    int stage;
    ZRKLogKind logged;
    ZRKLogKind notLogged;
    bool printed;
  } cases[] = {
      {0, ZRKLogKind::Error, ZRKLogKind::Abend, false},
      {1, ZRKLogKind::Abend, ZRKLogKind::Error, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Without this, the Error message of stage 0 would still be there at stage 1, where the Error
    // log must be empty.
    ZRKSysLog::Clear();
    ZRKSetDevelopmentStage(c.stage);
    testing::internal::CaptureStdout();
    // The null header provokes the report, so the stage and the capture must be in place first.
    ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0);
    const std::string printed = testing::internal::GetCapturedStdout();

    const auto messages = LogMessages(c.logged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(IsAssertionMessage(messages[0], zrktest::kPointerKind, "", kHdrDefinesSource));
    EXPECT_TRUE(LogMessages(c.notLogged).empty());
    EXPECT_EQ(printed, c.printed ? messages[0] : "");
  }
}

}  // namespace
