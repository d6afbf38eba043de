/*
 * Reads catalogue bytes into a map from key to text and, as a separate later step, fills
 * parameters into one text. Escapes are resolved while parsing, so a backslash or a /pN inside a
 * parameter's own value is copied as it is.
 */
#include "text/MessageCatalogue.h"

namespace zrkframe {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::string Unescape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before another character, or at the very end, stays as written.
    const bool escape = text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\');
    if (!escape) {
      result += text[i];
      continue;
    }
    result += text[i + 1] == 'n' ? '\n' : '\\';
    ++i;
  }
  return result;
}

}  // namespace

MessageCatalogue ParseMessageCatalogue(std::string_view bytes) {
  MessageCatalogue catalogue;
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    const std::string_view line = Trim(bytes.substr(0, end));
    // The line is taken off before it is judged, so each skip below still moves on. Without a
    // newline the rest goes at once: npos + 1 would wrap to 0 and the loop would never end.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    catalogue[std::string(key)] = Unescape(Trim(line.substr(equals + 1)));
  }
  return catalogue;
}

std::string ExpandMessageParameters(const std::string& text, const ZRKUnicodeString* parameters,
                                    int parameterCount) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One digit only: /p12 is parameter 1 followed by the character 2.
    const bool placeholder = text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'p' &&
                             text[i + 2] >= '1' && text[i + 2] <= '9';
    const int number = placeholder ? text[i + 2] - '0' : 0;
    if (!placeholder || !parameters || number > parameterCount) {
      result += text[i];
      continue;
    }
    result += parameters[number - 1].ConvertToUTF8();
    i += 2;
  }
  return result;
}

}  // namespace zrkframe
