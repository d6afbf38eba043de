#include "HeaderSearch.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace zrkframe::window {

namespace {

// The kinds of match, best last.
enum MatchKind { kInOrder = 1, kInside = 2, kWordStart = 3, kTextStart = 4, kWholeText = 5 };

// A score is a kind of match and, within a kind, a position: the earlier the better.
constexpr int kPositions = 256;

int KindOf(int score) { return score / kPositions; }
int PositionPart(int score) { return score % kPositions; }

// Decomposed, with the accents' combining marks dropped: "Désactiver" becomes "Desactiver".
QString WithoutAccents(const QString& text) {
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  QString plain;
  plain.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing) plain.append(c);
  return plain;
}

bool StartsWord(const QString& text, qsizetype i) {
  const QChar c = text[i];
  if (!c.isLetterOrNumber()) return false;
  if (i == 0) return true;
  const QChar before = text[i - 1];
  if (!before.isLetterOrNumber()) return true;
  if (c.isUpper() && before.isLower()) return true;
  if (c.isDigit() != before.isDigit()) return true;
  // The last capital of a run that a lower-case letter follows starts a word: "TPSCmd".
  return c.isUpper() && before.isUpper() && i + 1 < text.size() && text[i + 1].isLower();
}

// The letters of word in order in text, in runs that each start a word of text: "shal" is in
// "Show all" (SH-ow AL-l), not in "Mashed salt". Each letter continues the run when it can,
// else starts one at the next word that begins with it. False when the letters are not there.
bool InOrder(const QString& word, const SearchText& text) {
  const qsizetype size = text.folded.size();
  qsizetype next = 0;  // where the run goes on
  for (qsizetype w = 0; w < word.size(); ++w) {
    if (w > 0 && next < size && text.folded[next] == word[w]) {
      ++next;
      continue;
    }
    qsizetype found = next;
    while (found < size && !(text.wordStarts[std::size_t(found)] && text.folded[found] == word[w])) ++found;
    if (found == size) return false;
    next = found + 1;
  }
  return true;
}

}  // namespace

QString FoldForSearch(const QString& text) { return WithoutAccents(text).toCaseFolded(); }

SearchText PrepareSearchText(const QString& text) {
  const QString plain = WithoutAccents(text);
  SearchText prepared;
  prepared.folded.reserve(plain.size());
  prepared.wordStarts.reserve(std::size_t(plain.size()));
  for (qsizetype i = 0; i < plain.size(); ++i) {
    // One character for one, so that the word starts stay where the letters are.
    prepared.folded.append(plain[i].toCaseFolded());
    prepared.wordStarts.push_back(StartsWord(plain, i));
  }
  return prepared;
}

int MatchScore(const QString& foldedWord, const SearchText& text) {
  if (foldedWord.isEmpty()) return 0;
  const auto score = [](MatchKind kind, qsizetype position) {
    return int(kind) * kPositions + (kPositions - 1 - int(std::min<qsizetype>(position, kPositions - 1)));
  };
  if (text.folded == foldedWord) return score(kWholeText, 0);
  const qsizetype first = text.folded.indexOf(foldedWord);
  if (first == 0) return score(kTextStart, 0);
  for (qsizetype at = first; at > 0; at = text.folded.indexOf(foldedWord, at + 1))
    if (text.wordStarts[std::size_t(at)]) return score(kWordStart, at);
  if (first > 0) return score(kInside, first);
  return InOrder(foldedWord, text) ? score(kInOrder, 0) : 0;
}

std::vector<std::size_t> RankEntries(const QString& query, const std::vector<SearchEntry>& entries) {
  const QStringList words = FoldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<std::size_t> order;
  if (words.isEmpty()) {
    order.resize(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
  }
  std::vector<std::pair<long long, std::size_t>> ranked;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    long long total = 0;
    bool all = true;
    for (const QString& word : words) {
      long long best = 0;
      for (const WeightedText& text : entries[e]) {
        const int match = MatchScore(word, text.text);
        // The kind of match first, then the text it is in, then the position.
        if (match > 0)
          best = std::max(best, (KindOf(match) * 16LL + int(text.weight)) * kPositions + PositionPart(match));
      }
      if (best == 0) {
        all = false;
        break;
      }
      total += best;
    }
    if (all) ranked.emplace_back(total, e);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  order.reserve(ranked.size());
  for (const auto& [score, entry] : ranked) order.push_back(entry);
  return order;
}

}  // namespace zrkframe::window
