#include "Suggestion.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zrkframe::host {

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::size_t EditDistance(const std::string& a, const std::string& b) {
  // One row of the table at a time: distances from a's prefixes to b's prefix so far.
  std::vector<std::size_t> row(a.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t j = 1; j <= b.size(); ++j) {
    std::size_t diagonal = row[0];
    row[0] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      const std::size_t above = row[i];
      row[i] = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[a.size()];
}

std::string Suggestion(const std::string& typed, const std::vector<std::string>& known) {
  for (const std::string& name : known) {
    if (EqualIgnoringCase(name, typed)) return " ('" + name + "' differs only in case)";
  }
  const std::size_t limit = std::max<std::size_t>(1, typed.size() / 3);
  const std::string* closest = nullptr;
  std::size_t best = limit + 1;
  for (const std::string& name : known) {
    // Names whose lengths differ by more than the limit cannot be within it.
    const std::size_t gap =
        name.size() > typed.size() ? name.size() - typed.size() : typed.size() - name.size();
    if (gap >= best) continue;
    const std::size_t distance = EditDistance(typed, name);
    if (distance < best) {
      best = distance;
      closest = &name;
    }
  }
  return closest ? " (did you mean '" + *closest + "'?)" : "";
}

}  // namespace zrkframe::host
