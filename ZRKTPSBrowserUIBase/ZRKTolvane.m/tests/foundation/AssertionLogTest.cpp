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

TEST_F(AssertionLogTest, OutsideDevelopmentTheMessageGoesToTheErrorLogOnly) {
  ZRKSetDevelopmentStage(0);
  testing::internal::CaptureStdout();
  ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  const auto errors = LogMessages(ZRKLogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(IsAssertionMessage(errors[0], zrktest::kPointerKind, "", kHdrDefinesSource));
  EXPECT_TRUE(LogMessages(ZRKLogKind::Abend).empty());
}

TEST_F(AssertionLogTest, InDevelopmentTheMessageIsPrintedAndGoesToTheAbendLog) {
  ZRKSetDevelopmentStage(1);
  testing::internal::CaptureStdout();
  ZRKTPSHdrDefines::SetBasicModesOnHeader(nullptr, 0);
  const std::string printed = testing::internal::GetCapturedStdout();

  const auto abends = LogMessages(ZRKLogKind::Abend);
  ASSERT_EQ(abends.size(), 1u);
  EXPECT_TRUE(IsAssertionMessage(abends[0], zrktest::kPointerKind, "", kHdrDefinesSource));
  EXPECT_EQ(printed, abends[0]);
  EXPECT_TRUE(LogMessages(ZRKLogKind::Error).empty());
}

}  // namespace
