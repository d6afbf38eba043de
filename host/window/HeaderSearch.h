// Finding headers by a few typed letters. Each word typed must be found in one of an entry's
// texts, case and accents aside; where it is found ranks the entry: as the whole text first, at
// the start of the text next, then at the start of a word in it (each capitalised part of an ID
// such as "ZRKTPSCmdShowHdr" is a word), then anywhere, then as letters in order in runs that
// each start a word ("shal" for "Show all"). A title outranks an ID, an ID outranks a help text,
// for the same kind of match.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace zrkframe::window {

// A text made ready for searching: in lower case without accents, with where its words start.
struct SearchText {
  QString folded;
  std::vector<bool> wordStarts;  // one per character of folded
};

// How much a text counts when a word is found in it.
enum class TextWeight { Help = 1, Id = 2, Title = 3 };

struct WeightedText {
  SearchText text;
  TextWeight weight;
};

// The texts one result is found by (titles and help in more than one language, an ID ...).
using SearchEntry = std::vector<WeightedText>;

SearchText PrepareSearchText(const QString& text);
// What a typed query is compared as: lower case without accents.
QString FoldForSearch(const QString& text);

// How well the folded word matches text: 0 when it does not, higher when better.
int MatchScore(const QString& foldedWord, const SearchText& text);

// The entries that match every word of query, best first, entries of equal rank in their own
// order; every entry, in order, for a blank query.
std::vector<std::size_t> RankEntries(const QString& query, const std::vector<SearchEntry>& entries);

}  // namespace zrkframe::window
