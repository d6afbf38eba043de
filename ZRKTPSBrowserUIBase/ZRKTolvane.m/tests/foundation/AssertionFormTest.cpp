#include "Assertion.h"
#include "AssertionText.h"
#include "RowName.h"
#include "ZRKEnvironment.h"
#include "ZRKSysLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zrktolvane::AssertionKind;

class AssertionFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZRKSysLog::SetEcho(false);
    ZRKSysLog::Clear();
    // Stage 0 logs the report as an error and prints nothing; the stage test changes this itself.
    ZRKSetDevelopmentStage(0);
  }
  void TearDown() override {
    ZRKSetDevelopmentStage(-1);
    ZRKSysLog::SetEcho(true);
  }

  static std::string ReportedMessage(AssertionKind kind, const char* detail, const char* source, int line) {
    ZRKSysLog::Clear();
    zrktolvane::ReportAssertion(kind, detail, source, line);
    const auto entries = ZRKSysLog::Entries();
    return entries.size() == 1 ? entries[0].message
                               : std::string("<").append(std::to_string(entries.size())).append(" entries>");
  }
};

// The detail is cut at 40 characters, the source at 128.
const std::string kLongDetail(50, 'd');
const std::string kLongSource(200, 's');

struct FormRow {
  const char* name;
  AssertionKind kind;
  const char* detail;
  const char* source;
  int line;
  std::string expected;
};

class AssertionMessageTest : public AssertionFormTest, public ::testing::WithParamInterface<FormRow> {};

TEST_P(AssertionMessageTest, ShowsKindDetailSourceAndLine) {
  const FormRow& row = GetParam();
  EXPECT_EQ(ReportedMessage(row.kind, row.detail, row.source, row.line), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AssertionMessageTest,
    ::testing::Values(
        FormRow{
            "PointerWithoutDetail", AssertionKind::Pointer, "",
            "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSHdrDefines", 25,
            ">> ASSERTION FAILED ON POINTER :  [File: ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKTPSHdrDefines:  "
            "25].<<\n"},
        FormRow{"ConditionWithoutDetail", AssertionKind::Condition, "", "src/X", 7,
                ">> ASSERTION FAILED BOOL IS FALSE:  [File: src/X:   7].<<\n"},
        FormRow{"PointerWithDetail", AssertionKind::Pointer, "NULL handler", "src/X", 1234,
                ">> ASSERTION FAILED ON POINTER : NULL handler [File: src/X:1234].<<\n"},
        FormRow{"NullDetailAndAWideLine", AssertionKind::Condition, nullptr, "src/X", 123456,
                ">> ASSERTION FAILED BOOL IS FALSE:  [File: src/X:123456].<<\n"},
        FormRow{"LongDetailAndSourceAreCut", AssertionKind::Pointer, kLongDetail.c_str(), kLongSource.c_str(),
                99,
                std::string(">> ASSERTION FAILED ON POINTER : ")
                    .append(40, 'd')
                    .append(" [File: ")
                    .append(128, 's')
                    .append(":  99].<<\n")}),
    zrktest::RowName());

TEST_F(AssertionFormTest, DevelopmentStageChoosesTheLog) {
  for (int stage : {0, 1}) {
    SCOPED_TRACE(stage);
    ZRKSysLog::Clear();
    ZRKSetDevelopmentStage(stage);
    // Capturing starts just before the report, so the output holds nothing else.
    testing::internal::CaptureStdout();
    zrktolvane::ReportConditionAssertion("src/X", 42);
    const std::string printed = testing::internal::GetCapturedStdout();
    const auto entries = ZRKSysLog::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, stage ? ZRKLogKind::Abend : ZRKLogKind::Error);
    EXPECT_TRUE(zrktest::IsAssertionMessage(entries[0].message, zrktest::kConditionKind, "", "src/X"));
    // At stage 1 the message is also printed, although the fixture has turned the log's echo off.
    EXPECT_EQ(printed, stage ? entries[0].message : "");
  }
}

}  // namespace
