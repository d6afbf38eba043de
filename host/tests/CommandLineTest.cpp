/*
 * Tables of input lines and expected results for the code that cuts console input into commands
 * and words. A line is first divided into commands at semicolons and newlines outside quotes, and
 * each command is then divided into words, with the quotes removed. Quoting is the way back, so a
 * quoted word must pass through both steps as one word. Malformed input has to end in a
 * ConsoleError, whose text is compared in full.
 */
#include "CommandLine.h"
#include "ConsoleError.h"

#include <gtest/gtest.h>

namespace zrkframe::host {
namespace {

using Words = std::vector<std::string>;

// Quoted and bare text that touch form one word, so A"B C"D gives AB CD, and a pair of quotes with
// nothing inside still gives a word. A # opens a comment only where an unquoted word would begin,
// which is why A#B stays whole. A trailing carriage return counts as a blank.
TEST(SplitWordsTest, SplitsOnBlanksAndKeepsQuotedBlanks) {
  const struct {
    const char* line;
    Words words;
  } cases[] = {
      {"click ZRKTPSCmdShowHdr", {"click", "ZRKTPSCmdShowHdr"}},
      {"  menu\t\"Front capture\"  ", {"menu", "Front capture"}},
      {"menu 'Hole 12H7'", {"menu", "Hole 12H7"}},
      {"check A\"B C\"D key", {"check", "AB CD", "key"}},
      {"check \"\" key", {"check", "", "key"}},
      {"# a comment", {}},
      {"click ZRKTPSCmdShowHdr  # shows the capture", {"click", "ZRKTPSCmdShowHdr"}},
      {"click A#B", {"click", "A#B"}},
      {"click \"#A\" #B", {"click", "#A"}},
      {"menu \"Front é\"", {"menu", "Front é"}},
      {"   ", {}},
      {"headers\r", {"headers"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
}

// A word goes into a command line and comes back whole, also at the start of a line and in -c.
TEST(QuoteWordTest, SplitWordsAndSplitCommandsGiveTheWordBack) {
  const struct {
    const char* word;
    const char* quoted;
  } cases[] = {
      {"ZRKTPSCmdShowHdr", "ZRKTPSCmdShowHdr"},
      {"Front capture", "\"Front capture\""},
      {"say \"hi\"", "\"say \"'\"'\"hi\"'\"'\"\""},
      {"it's", "\"it's\""},
      {"#hash", "\"#hash\""},
      {"a;b", "\"a;b\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuoteWord(c.word), c.quoted) << c.word;
    EXPECT_EQ(SplitWords(QuoteWord(c.word)), Words{c.word}) << c.word;
    EXPECT_EQ(SplitWords("click " + QuoteWord(c.word)), (Words{"click", c.word})) << c.word;
    // A count of two shows that a semicolon inside the word, as in a;b, did not divide the
    // command.
    EXPECT_EQ(SplitCommands("click " + QuoteWord(c.word) + "; headers").size(), 2u) << c.word;
  }
}

TEST(SplitWordsTest, UnterminatedQuoteAndControlCharactersAreErrors) {
  const struct {
    // A std::string, because one case holds a NUL: the explicit length 9 keeps the B behind it.
    std::string line;
    const char* message;
  } cases[] = {
      {"menu \"Front capture", "unterminated quote \" in 'menu \"Front capture'"},
      {std::string("click A\0B", 9), "control character 0x00 in a command"},
      {"click \x1b[2JHdr", "control character 0x1B in a command"},
      {"menu '\x7f'", "control character 0x7F in a command"},
      {"click A\xc2\x9b"
       "2J",
       "control character U+009B in a command"},
      {"click A\x9b"
       "2J",
       "invalid UTF-8 byte 0x9B in a command"},
      {"click \xc3", "invalid UTF-8 byte 0xC3 in a command"},
  };
  for (const auto& c : cases) {
    try {
      SplitWords(c.line);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ConsoleError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(SplitCommandsTest, SplitsOnSemicolonsOutsideQuotes) {
  // Pieces with only blanks are dropped, but a kept piece keeps its leading blank, as " click X"
  // does.
  EXPECT_EQ(SplitCommands("headers; click X;;  ;menu \"a;b\""),
            (Words{"headers", " click X", "menu \"a;b\""}));
  EXPECT_EQ(SplitCommands("a\nb"), (Words{"a", "b"}));
  EXPECT_TRUE(SplitCommands(" ; ").empty());
}

TEST(JoinWordsTest, JoinsFromIndex) {
  EXPECT_EQ(JoinWords({"menu", "Front", "capture"}, 1), "Front capture");
  EXPECT_EQ(JoinWords({"menu"}, 1), "");
}

}  // namespace
}  // namespace zrkframe::host
