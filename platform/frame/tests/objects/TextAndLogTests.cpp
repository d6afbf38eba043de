/*
 * Checks the two string classes, the environment helpers and the system log. ZRKString counts
 * bytes where ZRKUnicodeString counts characters. The log tests send messages in and compare both
 * ways out, the echo on stderr and the kept entries. Log, echo switch and environment variables
 * are shared by the whole process, so tests clear the log before they count and put back what they
 * changed.
 */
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
  // 6 bytes and 10 bytes make 16.
  EXPECT_EQ(joined.GetLengthInChar(), 16);
  joined += ZRKString(std::string("!"));
  EXPECT_EQ(joined, "ZRKTPSCmdShowHdr!");
  EXPECT_NE(joined, header);
  EXPECT_TRUE(ZRKString("A") < ZRKString("B"));
  EXPECT_FALSE(ZRKString("B") < ZRKString("A"));

  // A null pointer becomes an empty string, which can be compared and read like any other.
  ZRKString fromNull(static_cast<const char*>(nullptr));
  EXPECT_EQ(fromNull, ZRKString());
  EXPECT_STREQ(fromNull.CastToCharPtr(), "");
  // The accented letter takes two bytes in UTF-8, so with the a before it the length is 3.
  EXPECT_EQ(ZRKString("a\xC3\xA9").GetLengthInChar(), 3);
}

TEST(ZRKUnicodeStringTest, CountsCharactersNotBytes) {
  struct Case {
    const char* utf8;
    int characters;
  };
  // The French text has 17 characters in 19 bytes. The last row holds a three-byte and a four-byte
  // character and counts 2; counting UTF-16 units would give 3.
  for (Case c : {Case{"", 0}, Case{"Display", 7}, Case{"Affichage d\xC3\xA9tach\xC3\xA9", 17},
                 Case{"\xE2\x82\xAC\xF0\x9F\x98\x80", 2}}) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ZRKUnicodeString(c.utf8).GetLengthInChar(), c.characters);
  }
  EXPECT_TRUE(ZRKUnicodeString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_EQ(ZRKUnicodeString(ZRKString("Title")), ZRKUnicodeString("Title"));
  EXPECT_EQ(ZRKUnicodeString(std::string("x")).ConvertToUTF8(), "x");
  EXPECT_NE(ZRKUnicodeString("x"), ZRKUnicodeString("y"));
}

TEST(ZRKEnvironmentTest, GetEnvIsNullOnlyWhenUnset) {
  unsetenv("ZRK_TEST_VARIABLE");
  EXPECT_EQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), nullptr);
  // A variable set to empty text is still set, so callers must tell null from "" themselves.
  setenv("ZRK_TEST_VARIABLE", "", 1);
  ASSERT_NE(ZRKGetEnv("ZRK_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), "");
  setenv("ZRK_TEST_VARIABLE", "1", 1);
  EXPECT_STREQ(ZRKGetEnv("ZRK_TEST_VARIABLE"), "1");
  unsetenv("ZRK_TEST_VARIABLE");
  EXPECT_EQ(ZRKGetEnv(nullptr), nullptr);
}

TEST(ZRKEnvironmentTest, DevelopmentStageFollowsTheVariableUnlessOverridden) {
  struct Case {
    const char* value;
    int stage;
  };
  // Unset, empty and zero in any spelling mean off; other text, even a word or a negative number,
  // means on.
  for (Case c : {Case{nullptr, 0}, Case{"", 0}, Case{"0", 0}, Case{"00", 0}, Case{"1", 1}, Case{"2", 1},
                 Case{"-1", 1}, Case{"yes", 1}}) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    if (c.value)
      setenv("ZRK_DEVELOPMENT_STAGE", c.value, 1);
    else
      unsetenv("ZRK_DEVELOPMENT_STAGE");
    // The variable changes in each round, so this also shows that its value is not remembered from
    // an earlier call.
    EXPECT_EQ(ZRKDevelopmentStage(0) != 0, c.stage != 0);
  }
  setenv("ZRK_DEVELOPMENT_STAGE", "0", 1);
  // A stage set in code wins over the variable in both directions: 1 over "0" here, 0 over "1"
  // below.
  ZRKSetDevelopmentStage(1);
  EXPECT_NE(ZRKDevelopmentStage(0), 0);
  setenv("ZRK_DEVELOPMENT_STAGE", "1", 1);
  ZRKSetDevelopmentStage(0);
  EXPECT_EQ(ZRKDevelopmentStage(0), 0);
  // Takes the override away, so the variable, still "1", decides again. Without this the override
  // would stay for later tests.
  ZRKSetDevelopmentStage(-1);
  EXPECT_NE(ZRKDevelopmentStage(0), 0);
  unsetenv("ZRK_DEVELOPMENT_STAGE");
}

TEST(ZRKSysLogTest, WritesOneLinePerEntryAndKeepsTheMessageAsGiven) {
  ZRKSysLog::Clear();
  ZRKSysLog::SetEcho(true);
  ::testing::internal::CaptureStderr();
  ZRKSysLogError("first error");
  // This message brings its own line end, and the echo adds no second one.
  ZRKSysLogAbend(">> ASSERTION FAILED ON POINTER : [File: x.cpp:  12].<<\n");
  ZRKSysLogError(nullptr);
  const std::string written = ::testing::internal::GetCapturedStderr();
  // The last line end belongs to the null message, which is logged as empty text.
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
  // With the echo off nothing reaches stderr, but the entry is kept as the fourth.
  ZRKSysLogError("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ZRKSysLog::Entries().size(), 4u);
  ZRKSysLog::SetEcho(true);
  ZRKSysLog::Clear();
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

// A control byte turns into \x and two upper-case hex digits, except for a single line end at the
// very end. From "two ends" with two line ends, the first is escaped and the last stays. Bytes of
// accented letters, backslashes and quotes pass unchanged.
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
    // The echo ends with exactly one line end, added only where the message has none.
    EXPECT_EQ(written, c.logged.back() == '\n' ? c.logged : c.logged + "\n") << c.given;
    ASSERT_EQ(ZRKSysLog::Entries().size(), 1u);
    EXPECT_EQ(ZRKSysLog::Entries()[0].message, c.logged);
  }
  ZRKSysLog::Clear();
}

TEST(ZRKSysLogTest, KeepsTheLastEntriesAndCountsTheDroppedOnes) {
  ZRKSysLog::Clear();
  ZRKSysLog::SetEcho(false);
  // With 1000 entries kept, 2500 messages drop the first 1500 and leave those numbered 1500 to
  // 2499.
  constexpr int kLogged = 2500;
  for (int i = 0; i < kLogged; ++i) ZRKSysLogError(std::to_string(i).c_str());
  const auto entries = ZRKSysLog::Entries();
  ASSERT_EQ(entries.size(), 1000u);
  EXPECT_EQ(ZRKSysLog::DroppedEntries(), static_cast<unsigned long long>(kLogged) - 1000);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // ASSERT stops at the first wrong entry, as one shift would otherwise report a thousand
    // failures.
    ASSERT_EQ(entries[i].message, std::to_string(kLogged - 1000 + static_cast<int>(i)));
  }
  // The newest, oldest first, as a host that counted what was logged asks for them.
  EXPECT_EQ(ZRKSysLog::Logged(), static_cast<unsigned long long>(kLogged));
  // Gives "2498" and then "2499".
  const auto newest = ZRKSysLog::Newest(2);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0].message, std::to_string(kLogged - 2));
  EXPECT_EQ(newest[1].message, std::to_string(kLogged - 1));
  // Asking for more than is kept returns all that is there.
  EXPECT_EQ(ZRKSysLog::Newest(5000).size(), 1000u);
  EXPECT_EQ(ZRKSysLog::Newest(5000).front().message, entries.front().message);
  // Clearing also sets both counters back to zero, so anyone who remembers an earlier total must
  // start over.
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
