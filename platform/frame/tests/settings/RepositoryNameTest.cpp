/*
 * Runs IsValidRepositoryName over a table of names and compares each answer with the expected one,
 * so the accepted characters, the length limit and the ban on a leading dot are each pinned by a
 * row.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/store/RepositoryName.h"

namespace zrkframe {
namespace {

using namespace std::string_literals;

struct NameCase {
  std::string name;
  bool valid;
};

class RepositoryNames : public testing::TestWithParam<NameCase> {};

TEST_P(RepositoryNames, OnlySafeFileNamesPass) {
  EXPECT_EQ(IsValidRepositoryName(GetParam().name), GetParam().valid) << '"' << GetParam().name << '"';
}

// Lengths 128 and 129 sit on either side of the limit. The s suffix on "nul\0byte" keeps the bytes
// after the zero; a plain literal would end at "nul".
INSTANTIATE_TEST_SUITE_P(
    Cases, RepositoryNames,
    testing::Values(NameCase{"ZRKTPSCheckHdr", true}, NameCase{"a", true},
                    NameCase{"Name_with-all.kinds.09", true}, NameCase{std::string(128, 'n'), true},
                    NameCase{"", false}, NameCase{std::string(129, 'n'), false},
                    NameCase{std::string(300, 'n'), false}, NameCase{"../x", false}, NameCase{"..", false},
                    NameCase{".hidden", false}, NameCase{"/abs", false}, NameCase{"a/b", false},
                    NameCase{"a\\b", false}, NameCase{"with space", false}, NameCase{"nul\0byte"s, false},
                    NameCase{"caf\xC3\xA9", false}, NameCase{"new\nline", false}, NameCase{"star*", false}));

}  // namespace
}  // namespace zrkframe
