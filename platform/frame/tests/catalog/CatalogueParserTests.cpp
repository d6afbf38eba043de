// The text form of catalogues, read line by line from any bytes.
#include "RowName.h"
#include "text/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zrktest {
namespace {

using zrkframe::ExpandMessageParameters;
using zrkframe::MessageCatalogue;
using zrkframe::ParseMessageCatalogue;

struct ParseCase {
  const char* name;
  // A std::string and not a char pointer, because the AnyBytes row holds a zero byte.
  std::string bytes;
  MessageCatalogue expected;
};

class CatalogueParserTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueParserTest, ReadsWhatItCanAndSkipsTheRest) {
  EXPECT_EQ(ParseMessageCatalogue(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueParserTest,
    ::testing::Values(
        ParseCase{"KeyAndText", "Title = Annotation set display", {{"Title", "Annotation set display"}}},
        ParseCase{"BlanksAndCarriageReturnsTrimmed",
                  "  Key\t=  text  \r\nNext=x",
                  {{"Key", "text"}, {"Next", "x"}}},
        ParseCase{
            "CommentsAndBlankLinesSkipped", "# Key = no\n\n   # indented\nKey = yes\n", {{"Key", "yes"}}},
        ParseCase{"LinesWithoutKeyOrEqualsSkipped", "no equals here\n = no key\nKey = ok", {{"Key", "ok"}}},
        ParseCase{"EqualsInTheTextKept", "Key = a = b", {{"Key", "a = b"}}},
        ParseCase{"EmptyTextKept", "Key =", {{"Key", ""}}},
        ParseCase{"LastOfTwiceGivenKeyWins", "Key = one\nKey = two", {{"Key", "two"}}},
        ParseCase{"Escapes", R"(Key = one\ntwo \\ \t \)", {{"Key", "one\ntwo \\ \\t \\"}}},
        ParseCase{"AnyBytes",
                  std::string("Key = a\0b\xff", 10) + "\n\xfe\xfd",
                  {{"Key", std::string("a\0b\xff", 4)}}},
        ParseCase{"Empty", "", {}}),
    zrktest::RowName());

// Numbering starts at 1 and ends at the count given, so with two parameters /p3 and /p0 stay as
// they are, and so does a /p without a digit.
TEST(MessageParametersTest, PlaceholdersTakeTheParametersGiven) {
  const ZRKUnicodeString parameters[] = {"first", "second"};
  EXPECT_EQ(ExpandMessageParameters("/p2 before /p1, /p3 stays, /p0 and /p too", parameters, 2),
            "second before first, /p3 stays, /p0 and /p too");
  // With a count of zero the parameters may be null.
  EXPECT_EQ(ExpandMessageParameters("/p1", nullptr, 0), "/p1");
  // The marker is the end of the text here, with no character after it to look at.
  EXPECT_EQ(ExpandMessageParameters("ends with /p", parameters, 2), "ends with /p");
}

}  // namespace
}  // namespace zrktest
