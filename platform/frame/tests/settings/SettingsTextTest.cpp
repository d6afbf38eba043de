/*
 * Checks the text format of the settings in both directions: values formatted and parsed again
 * must come back equal, and damaged text must be refused with the first bad line and a fitting
 * message. The parser is driven in two ways, with the whole text at once and in pieces through
 * Feed and Finish, and both must give the same answer wherever the text is split.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

#include "RowName.h"
#include "settings/store/SettingsText.h"

namespace zrkframe {
namespace {

using namespace std::string_literals;

SettingValues AwkwardValues() {
  std::vector<int> longArray;
  // The sign alternates, giving 0, 7919, -15838 and so on. The largest product, 9999 * 7919 =
  // 79182081, fits an int, so nothing overflows.
  for (int i = 0; i < 10000; ++i) longArray.push_back((i % 2 == 0 ? -1 : 1) * i * 7919);
  return {
      {"plain", {1}},
      {"with spaces inside", {0}},
      {"a=b = c", {-1}},
      {"\"quoted\"", {2, 3}},
      {"back\\slash\\", {4}},
      {"line\nbreak\r\n", {5}},
      {"tab\there", {6}},
      {"caf\xC3\xA9 \xE2\x82\xAC", {7}},
      {"\xFF\x80\x01\x7F\x1F", {8}},
      {"", {9}},
      {"#not a comment", {10}},
      {"  leading and trailing  ", {11}},
      {"\\x41 is not A", {12}},
      {"extremes", {INT_MIN, INT_MAX, 0, -0, INT_MIN + 1, INT_MAX - 1}},
      {"empty array", {}},
      {"long array", longArray},
  };
}

TEST(SettingsText, AwkwardKeysAndValuesRoundTrip) {
  const SettingValues values = AwkwardValues();
  const std::string text = FormatSettings(values);

  const SettingsParseResult parsed = ParseSettings(text);
  ASSERT_TRUE(parsed.ok) << "line " << parsed.errorLine << ": " << parsed.error;
  EXPECT_EQ(parsed.values, values);
  // One line per key whatever the keys hold, all of it printable ASCII.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(values.size()) + 1);
  // Bytes outside printable ASCII, such as the line breaks and UTF-8 in the keys above, must
  // therefore appear as escapes; the one bare control byte allowed is the line end.
  EXPECT_TRUE(
      std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); }));
  EXPECT_EQ(text.substr(0, text.find('\n')), "ZRKSettings 1");
}

TEST(SettingsText, RandomKeysAndValuesRoundTrip) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> anyInt(INT_MIN, INT_MAX);
  for (int round = 0; round < 300; ++round) {
    SettingValues values;
    const int keys = static_cast<int>(random() % 20);
    for (int k = 0; k < keys; ++k) {
      // A key may be empty or drawn twice in a round; the map keeps the later array, so the text
      // holds each key once, as the parser requires. A round may also have no keys at all, leaving
      // just the version line.
      std::string key(random() % 40, ' ');
      for (char& c : key) c = static_cast<char>(byte(random));
      std::vector<int> array(random() % 6);
      for (int& v : array) v = anyInt(random);
      values[key] = array;
    }
    const SettingsParseResult parsed = ParseSettings(FormatSettings(values));
    ASSERT_TRUE(parsed.ok) << "round " << round << ", line " << parsed.errorLine << ": " << parsed.error;
    ASSERT_EQ(parsed.values, values) << "round " << round;
  }
}

TEST(SettingsText, ReadsWhatAPersonMightWrite) {
  // The literal is broken before the e because a hexadecimal escape takes every hex digit that
  // follows, and \x9Fe would be read as one escape. Comments, blank lines, loose spacing and
  // unescaped UTF-8 are accepted, hex digits may be of either case, and nothing after the equals
  // sign means an empty array.
  const SettingsParseResult parsed = ParseSettings(
      "ZRKSettings 1\n"
      "# written by hand\n"
      "\n"
      "   \n"
      "  \"spaced\"\t=   1\t -2  \n"
      "\"Gr\xC3\xB6\xC3\x9F"
      "e\" = 3\n"
      "\"hex \\x7e \\x7E\" =\n");
  ASSERT_TRUE(parsed.ok) << "line " << parsed.errorLine << ": " << parsed.error;
  const SettingValues expected = {{"spaced", {1, -2}},
                                  {"Gr\xC3\xB6\xC3\x9F"
                                   "e",
                                   {3}},
                                  {"hex ~ ~", {}}};
  EXPECT_EQ(parsed.values, expected);
}

struct BadText {
  const char* name;
  std::string text;
  std::size_t line;
  // Part of the expected message, looked up as a substring, so the wording around it can change
  // without breaking the row.
  const char* error;
};

std::vector<BadText> BadTexts() {
  const std::string header = "ZRKSettings 1\n";
  std::string manyBadLines = header;
  for (int i = 0; i < 50; ++i) manyBadLines += "garbage " + std::to_string(i) + "\n";
  manyBadLines += "\"good\" = 1\n";
  return {
      {"Empty", "", 1, "empty file"},
      {"NoVersionLine", "\"a\" = 1\n", 1, "no version line"},
      {"NewerVersion", "ZRKSettings 2\n\"a\" = 1\n", 1,
       "another version of the format (this program reads ZRKSettings 1)"},
      {"VersionLineCut", "ZRKSett", 1, "cut short"},
      {"CutMidLine", header + "\"a\" = 1\n\"b\" = 12", 3, "cut short"},
      {"CutInsideKey", header + "\"a\" = 1\n\"unfinish", 3, "cut short"},
      {"BinaryBytes",
       "\x7F"
       "ELF\x02\x01\x01\x00\x00\xFF\n"s,
       1, "no version line"},
      {"NulInLine", header + "\"a\0b\" = 1\n"s, 2, "control byte"},
      {"NulAfterValue", header + "\"a\" = 1\0\n"s, 2, "integer"},
      {"NulEscape", header + "\"a\\x00\" = 1\n", 2, "NUL"},
      {"VeryLongLine", header + std::string(1 << 20, 'x') + "\n", 2, "quoted key"},
      {"ManyBadLinesBeforeAGoodOne", manyBadLines, 2, "quoted key"},
      {"UnknownEscape", header + "\"a\\q\" = 1\n", 2, "unknown escape"},
      {"ShortHexEscape", header + "\"a\\x4\" = 1\n", 2, "hexadecimal"},
      {"KeyNotClosed", header + "\"a = 1\n", 2, "not closed"},
      {"NoEquals", header + "\"a\" 1\n", 2, "'='"},
      {"AboveIntMax", header + "\"a\" = 2147483648\n", 2, "range"},
      {"BelowIntMin", header + "\"a\" = -2147483649\n", 2, "range"},
      {"TrailingLetters", header + "\"a\" = 12x\n", 2, "integer"},
      {"PlusSign", header + "\"a\" = +1\n", 2, "integer"},
      {"ValuesNotSeparated", header + "\"a\" =1\n", 2, "blank"},
      {"SameKeyTwice", header + "\"a\" = 1\n\"b\" = 2\n\"a\" = 3\n", 4, "twice"},
      {"CarriageReturnLineEnd", header + "\"a\" = 1\r\n", 2, "integer"},
  };
}

class SettingsTextRejects : public testing::TestWithParam<BadText> {};

// Given in pieces as a file is read, split anywhere: the same answer as the whole text.
SettingsParseResult ParseInPieces(std::string_view text, std::size_t pieceSize) {
  SettingsTextParser parser;
  // A size of 7 cuts 16 bytes into 7, 7 and 2. With npos the first piece is the whole text and the
  // loop ends. Empty text is not fed at all, so Finish alone has to report it. The size must not
  // be 0, or the loop would not advance.
  for (std::size_t at = 0; at < text.size(); at += pieceSize) parser.Feed(text.substr(at, pieceSize));
  return parser.Finish();
}

TEST_P(SettingsTextRejects, ReportsTheFirstBadLine) {
  const BadText& bad = GetParam();
  // One byte at a time puts a split inside every escape, number and key, while 2 and 7 move the
  // splits to other places.
  for (const std::size_t pieceSize : {std::string::npos, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
    SCOPED_TRACE(pieceSize);
    const SettingsParseResult parsed = ParseInPieces(bad.text, pieceSize);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.errorLine, bad.line);
    EXPECT_NE(parsed.error.find(bad.error), std::string::npos) << parsed.error;
  }
}

TEST(SettingsText, ReadInPiecesReadsWhatTheWholeTextHolds) {
  const std::string text =
      "ZRKSettings 1\n# a comment\n\n\"a \\\"b\\\"\" = 1 -2\n  \"c\"=   3\n\"empty\" =\n";
  const SettingsParseResult whole = ParseSettings(text);
  ASSERT_TRUE(whole.ok) << whole.error;
  // The last size equals the length of the text, so the sweep runs from single bytes to one whole
  // piece.
  for (std::size_t pieceSize = 1; pieceSize <= text.size(); ++pieceSize) {
    const SettingsParseResult pieces = ParseInPieces(text, pieceSize);
    EXPECT_TRUE(pieces.ok) << pieceSize << ": " << pieces.error;
    EXPECT_EQ(pieces.values, whole.values) << pieceSize;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsTextRejects, testing::ValuesIn(BadTexts()), zrktest::RowName());

}  // namespace
}  // namespace zrkframe
