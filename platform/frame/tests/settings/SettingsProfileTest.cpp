// A profile file: what it holds comes back as it was written, and a damaged or newer one is
// refused with the line that stopped it.
#include <gtest/gtest.h>

#include <string>

#include "RowName.h"
#include "ZRKSettingsProfile.h"

namespace {

// A profile goes through Format and then Parse, and each repository is compared by position, so
// order must survive too. The samples hold the awkward shapes: a key with quotes and a newline in
// it, a key with no values, the largest 32-bit int, and a repository without entries. One name
// appears twice, which is accepted because the preferences flag differs.
TEST(SettingsProfileTest, WhatIsFormattedParsesBackKeyForKey) {
  const std::vector<ZRKProfileRepository> written = {
      {"ZRKTPSCheckHdr", false, {{"Show \"names\"\n", {1}}, {"empty", {}}, {"wide", {-1, 0, 2147483647}}}},
      {"ZRKTPSCheckHdr", true, {{"ShowNames", {0}}}},
      {"ZRKDbrBrowsers", false, {}},
  };
  const ZRKProfileReadResult read = ZRKSettingsProfile::Parse(ZRKSettingsProfile::Format(written));
  ASSERT_TRUE(read.ok) << read.errorLine << ": " << read.error;
  // The loop indexes both lists by the same i, so a shorter result has to end the test here.
  ASSERT_EQ(read.repositories.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(read.repositories[i].name, written[i].name);
    EXPECT_EQ(read.repositories[i].preferences, written[i].preferences);
    EXPECT_EQ(read.repositories[i].entries, written[i].entries);
  }
}

TEST(SettingsProfileTest, KeysComeInKeyOrderWhateverTheFileOrderAndCommentsAreSkipped) {
  // The text gives "b" before "a", while the entries expected below start with "a".
  const ZRKProfileReadResult read =
      ZRKSettingsProfile::Parse("ZRKProfile 1\n# by hand\n\n[settings A]\n\"b\" = 2\n\"a\" = 1\n");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.repositories.at(0).entries, (ZRKSettingEntries{{"a", {1}}, {"b", {2}}}));
}

struct RefusedProfile {
  const char* name;
  const char* text;
  std::size_t line;
  const char* error;  // a part of the message
};

class RefusedProfileTest : public testing::TestWithParam<RefusedProfile> {};

TEST_P(RefusedProfileTest, IsRefusedWithItsLine) {
  const ZRKProfileReadResult read = ZRKSettingsProfile::Parse(GetParam().text);
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(read.repositories.empty()) << "a profile is read whole or not at all";
  EXPECT_EQ(read.errorLine, GetParam().line);
  EXPECT_NE(read.error.find(GetParam().error), std::string::npos) << read.error;
}

// The Cut row ends in a line that looks complete but lacks its newline; its 1 could be the start
// of a longer number, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Profiles, RefusedProfileTest,
    testing::Values(
        RefusedProfile{"Empty", "", 1, "empty"},
        RefusedProfile{"NotAProfile", "ZRKSettings 1\n\"a\" = 1\n", 1, "not a settings profile"},
        RefusedProfile{"NewerVersion", "ZRKProfile 2\n[settings A]\n", 1, "version 2, newer"},
        RefusedProfile{"BadVersion", "ZRKProfile one\n", 1, "not a settings profile version"},
        RefusedProfile{"DamagedKeyLine", "ZRKProfile 1\n[settings A]\n\"a\" = 1\n\"b = 2\n", 4, ""},
        RefusedProfile{"NotANumber", "ZRKProfile 1\n[settings A]\n\"a\" = x\n", 3, ""},
        RefusedProfile{"Cut", "ZRKProfile 1\n[settings A]\n\"a\" = 1", 3, "cut"},
        RefusedProfile{"KeyBeforeSection", "ZRKProfile 1\n\"a\" = 1\n", 2, "before the first"},
        RefusedProfile{"InvalidRepositoryName", "ZRKProfile 1\n[settings ../x]\n", 2, "invalid"},
        RefusedProfile{"RepositoryTwice", "ZRKProfile 1\n[settings A]\n[settings A]\n", 3, "twice"},
        RefusedProfile{"KeyTwice", "ZRKProfile 1\n[settings A]\n\"a\" = 1\n\"a\" = 2\n", 4, "twice"}),
    zrktest::RowName());

}  // namespace
