#include "RowName.h"
#include "ZRKEnvironment.h"
#include "ZRKString.h"
#include "ZRKSysLog.h"
#include "ZRKUnicodeString.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

TEST(ZRKStringTest, ComparesConcatenatesAndCountsBytes) {
  ZRKString header("ZRKTPS");
  ZRKString joined = header + "CmdShowHdr";
  EXPECT_STREQ(joined.CastToCharPtr(), "ZRKTPSCmdShowHdr");
  EXPECT_EQ(joined.GetLengthInChar(), 16);
  joined += ZRKString(std::string("!"));
  EXPECT_EQ(joined, "ZRKTPSCmdShowHdr!");
  EXPECT_NE(joined, header);
  EXPECT_TRUE(ZRKString("A") < ZRKString("B"));
  EXPECT_FALSE(ZRKString("B") < ZRKString("A"));

  ZRKString fromNull(static_cast<const char*>(nullptr));
  EXPECT_EQ(fromNull, ZRKString());
  EXPECT_STREQ(fromNull.CastToCharPtr(), "");
  EXPECT_EQ(ZRKString("a\xC3\xA9").GetLengthInChar(), 3);
}

struct CharacterCountRow {
  const char* name;
  const char* utf8;
  int characters;
};

class ZRKUnicodeStringLengthTest : public ::testing::TestWithParam<CharacterCountRow> {};

TEST_P(ZRKUnicodeStringLengthTest, CountsCharactersNotBytes) {
  EXPECT_EQ(ZRKUnicodeString(GetParam().utf8).GetLengthInChar(), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZRKUnicodeStringLengthTest,
    ::testing::Values(CharacterCountRow{"Empty", "", 0}, CharacterCountRow{"Ascii", "Display", 7},
                      CharacterCountRow{"TwoByteCharacters", "Affichage d\xC3\xA9tach\xC3\xA9", 17},
                      CharacterCountRow{"ThreeAndFourByteCharacters", "\xE2\x82\xAC\xF0\x9F\x98\x80", 2}),
    zrktest::RowName());

TEST(ZRKUnicodeStringTest, ConvertsAndCompares) {
  EXPECT_TRUE(ZRKUnicodeString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_EQ(ZRKUnicodeString(ZRKString("Title")), ZRKUnicodeString("Title"));
  EXPECT_EQ(ZRKUnicodeString(std::string("x")).ConvertToUTF8(), "x");
  EXPECT_NE(ZRKUnicodeString("x"), ZRKUnicodeString("y"));
}

TEST(ZRKEnvironmentTest, GetEnvIsNullOnlyWhenUnset) {
  unsetenv("ZRK_TEST_VARIABLE");
  EXPECT_EQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), nullptr);
  setenv("ZRK_TEST_VARIABLE", "", 1);
  ASSERT_NE(ZRKGetEnv("ZRK_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), "");
  setenv("ZRK_TEST_VARIABLE", "1", 1);
  EXPECT_STREQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), "1");
  unsetenv("ZRK_TEST_VARIABLE");
  EXPECT_EQ(ZRKGetEnv(nullptr), nullptr);
}

struct StageRow {
  const char* name;
  const char* value;  // null: unset
  bool stage;
};

class DevelopmentStageTest : public ::testing::TestWithParam<StageRow> {
 protected:
  void TearDown() override { unsetenv("ZRK_DEVELOPMENT_STAGE"); }
};

TEST_P(DevelopmentStageTest, FollowsTheVariable) {
  if (GetParam().value)
    setenv("ZRK_DEVELOPMENT_STAGE", GetParam().value, 1);
  else
    unsetenv("ZRK_DEVELOPMENT_STAGE");
  EXPECT_EQ(ZRKDevelopmentStage(0) != 0, GetParam().stage);
}

INSTANTIATE_TEST_SUITE_P(Rows, DevelopmentStageTest,
                         ::testing::Values(StageRow{"Unset", nullptr, false}, StageRow{"Empty", "", false},
                                           StageRow{"Zero", "0", false}, StageRow{"Zeros", "00", false},
                                           StageRow{"One", "1", true}, StageRow{"Two", "2", true},
                                           StageRow{"Negative", "-1", true}, StageRow{"Word", "yes", true}),
                         zrktest::RowName());

TEST(ZRKEnvironmentTest, DevelopmentStageSetByATestOverridesTheVariable) {
  setenv("ZRK_DEVELOPMENT_STAGE", "0", 1);
  ZRKSetDevelopmentStage(1);
  EXPECT_NE(ZRKDevelopmentStage(0), 0);
  setenv("ZRK_DEVELOPMENT_STAGE", "1", 1);
  ZRKSetDevelopmentStage(0);
  EXPECT_EQ(ZRKDevelopmentStage(0), 0);
  ZRKSetDevelopmentStage(-1);
  EXPECT_NE(ZRKDevelopmentStage(0), 0);
  unsetenv("ZRK_DEVELOPMENT_STAGE");
}

TEST(ZRKSysLogTest, WritesOneLinePerEntryAndKeepsTheMessageAsGiven) {
  ZRKSysLog::Clear();
  ZRKSysLog::SetEcho(true);
  ::testing::internal::CaptureStderr();
  ZRKSysLogError("first error");
  ZRKSysLogAbend(">> ASSERTION FAILED ON POINTER : [File: x.cpp:  12].<<\n");
  ZRKSysLogError(nullptr);
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "first error\n>> ASSERTION FAILED ON POINTER : [File: x.cpp:  12].<<\n\n");

  const auto entries = ZRKSysLog::Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, ZRKLogKind::Error);
  EXPECT_EQ(entries[0].message, "first error");
  EXPECT_EQ(entries[1].kind, ZRKLogKind::Abend);
  EXPECT_EQ(entries[1].message, ">> ASSERTION FAILED ON POINTER : [File: x.cpp:  12].<<\n");
  EXPECT_EQ(entries[2].message, "");

  ZRKSysLog::SetEcho(false);
  ::testing::internal::CaptureStderr();
  ZRKSysLogError("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ZRKSysLog::Entries().size(), 4u);
  ZRKSysLog::SetEcho(true);
  ZRKSysLog::Clear();
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

TEST(ZRKSysLogTest, EveryControlByteOfAMessageIsEscapedSoThatOneEntryIsOneLine) {
  const struct {
    std::string given;
    std::string logged;
  } cases[] = {
      {"name 'a\nforged line'", "name 'a\\x0Aforged line'"},
      {"ends its line\n", "ends its line\n"},
      {"two ends\n\n", "two ends\\x0A\n"},
      {"\r\t\x1b[2J\x7f", "\\x0D\\x09\\x1B[2J\\x7F"},
      {"caf\xc3\xa9 \\ \"quoted\"", "caf\xc3\xa9 \\ \"quoted\""},
  };
  ZRKSysLog::SetEcho(true);
  for (const auto& c : cases) {
    ZRKSysLog::Clear();
    ::testing::internal::CaptureStderr();
    ZRKSysLogError(c.given.c_str());
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, c.logged.back() == '\n' ? c.logged : c.logged + "\n") << c.given;
    ASSERT_EQ(ZRKSysLog::Entries().size(), 1u);
    EXPECT_EQ(ZRKSysLog::Entries()[0].message, c.logged);
  }
  ZRKSysLog::Clear();
}

TEST(ZRKSysLogTest, KeepsTheLastEntriesAndCountsTheDroppedOnes) {
  ZRKSysLog::Clear();
  ZRKSysLog::SetEcho(false);
  constexpr int kLogged = 2500;
  for (int i = 0; i < kLogged; ++i) ZRKSysLogError(std::to_string(i).c_str());
  const auto entries = ZRKSysLog::Entries();
  ASSERT_EQ(entries.size(), 1000u);
  EXPECT_EQ(ZRKSysLog::DroppedEntries(), static_cast<unsigned long long>(kLogged) - 1000);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_EQ(entries[i].message, std::to_string(kLogged - 1000 + static_cast<int>(i)));
  }
  // The newest, oldest first, as a host that counted what was logged asks for them.
  EXPECT_EQ(ZRKSysLog::Logged(), static_cast<unsigned long long>(kLogged));
  const auto newest = ZRKSysLog::Newest(2);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0].message, std::to_string(kLogged - 2));
  EXPECT_EQ(newest[1].message, std::to_string(kLogged - 1));
  EXPECT_EQ(ZRKSysLog::Newest(5000).size(), 1000u);
  EXPECT_EQ(ZRKSysLog::Newest(5000).front().message, entries.front().message);
  ZRKSysLog::Clear();
  EXPECT_EQ(ZRKSysLog::DroppedEntries(), 0u);
  EXPECT_EQ(ZRKSysLog::Logged(), 0u);
  EXPECT_TRUE(ZRKSysLog::Newest(3).empty());
  ZRKSysLogError("after");
  ASSERT_EQ(ZRKSysLog::Entries().size(), 1u);
  EXPECT_EQ(ZRKSysLog::Entries()[0].message, "after");
  ZRKSysLog::SetEcho(true);
  ZRKSysLog::Clear();
}

}  // namespace
