/*
 * Checks the hint given for a mistyped name and the edit distance between two words, each from a
 * table of cases. A hint is compared whole, with its leading blank and brackets, and is empty when
 * no known name is near enough or the list is empty.
 */
#include "Suggestion.h"

#include <gtest/gtest.h>

namespace zrkframe::host {
namespace {

TEST(SuggestionTest, NamesTheClosestKnownNameOrTheOneThatDiffersInCase) {
  const std::vector<std::string> known = {"click", "clip", "check", "Front capture", "ZRKTPSCmdHideAllHdr"};
  const struct {
    const char* typed;
    const char* hint;
  } cases[] = {
      {"clik", " (did you mean 'click'?)"},  // one deletion; 'clip' is as close, and later
      {"chek", " (did you mean 'check'?)"},
      {"front capture", " ('Front capture' differs only in case)"},
      {"CLIP", " ('clip' differs only in case)"},  // case before distance
      {"ZRKTPSCmdHidAllHd", " (did you mean 'ZRKTPSCmdHideAllHdr'?)"},
      {"zz", ""},    // nothing within reach
      {"quit", ""},  // 'clip' is two edits from a 4-letter word
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Suggestion(c.typed, known), c.hint) << c.typed;
  EXPECT_EQ(Suggestion("anything", {}), "");
}

TEST(SuggestionTest, EditDistanceCountsInsertionsDeletionsAndSubstitutions) {
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},         {"", "abc", 3},      {"abc", "", 3}, {"kitten", "sitting", 3},
      {"flaw", "lawn", 2}, {"same", "same", 0},
  };
  // Both directions are checked because the distance must not depend on argument order: "flaw"
  // becomes "lawn" by dropping f and adding n, and the way back is also two edits.
  for (const auto& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace zrkframe::host
