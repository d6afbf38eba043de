/*
 * Turns one word of a command into a number, a duration or a flag, or throws ConsoleError quoting
 * the word. The parsers share no state, and each accepts a word only as a whole, so a partly
 * readable word never yields a value.
 */
#include "CommandArguments.h"

#include "ConsoleError.h"

#include <algorithm>
#include <charconv>

namespace zrkframe::host {

int ParseInteger(const std::string& word, const char* what) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // from_chars skips no blanks, takes no '+' and reports a number outside int as an error.
  // Comparing stop with end rejects trailing text, as in "12x".
  if (word.empty() || error != std::errc() || stop != end) {
    throw ConsoleError(std::string(what) + " must be an integer, not '" + word + "'");
  }
  return value;
}

std::chrono::milliseconds ParseSeconds(const std::string& word) {
  constexpr long long kDay = 24LL * 60 * 60 * 1000;
  const std::size_t point = word.find('.');
  const std::string whole = word.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : word.substr(point + 1);
  const auto digits = [](const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // "2", "0.5" and ".5" pass; "2." and "." do not. The limit of six whole digits keeps the sums
  // below far from overflow.
  const bool valid = (!whole.empty() || !fraction.empty()) && digits(whole) && digits(fraction) &&
                     fraction.size() <= 3 && whole.size() <= 6 &&
                     (point == std::string::npos || !fraction.empty());
  long long milliseconds = 0;
  if (valid) {
    for (const char c : whole) milliseconds = milliseconds * 10 + (c - '0');
    milliseconds *= 1000;
    // Each decimal weighs a tenth of the one before: "1.25" gives 1000 + 200 + 50 = 1250.
    long long scale = 100;
    for (const char c : fraction) {
      milliseconds += (c - '0') * scale;
      scale /= 10;
    }
  }
  // The digit limits alone would let "86400.001" through, which is 86400001 and over the day.
  if (!valid || milliseconds > kDay)
    throw ConsoleError("seconds must be a number from 0 to 86400 with at most 3 decimals, not '" + word +
                       "'");
  return std::chrono::milliseconds(milliseconds);
}

bool ParseOnOff(const std::string& word) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw ConsoleError("expected 'on' or 'off', not '" + word + "'");
}

}  // namespace zrkframe::host
