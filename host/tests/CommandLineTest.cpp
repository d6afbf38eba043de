#include "CommandLine.h"
#include "ConsoleError.h"

#include <gtest/gtest.h>

namespace zrkframe::host {
namespace {

using Words = std::vector<std::string>;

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
      {"say #not-a-comment", {"say", "#not-a-comment"}},
      {"   ", {}},
      {"headers\r", {"headers"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
}

TEST(SplitWordsTest, UnterminatedQuoteIsAnError) {
  EXPECT_THROW(SplitWords("menu \"Front capture"), ConsoleError);
}

TEST(SplitCommandsTest, SplitsOnSemicolonsOutsideQuotes) {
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
