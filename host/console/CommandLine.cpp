/*
 * Cuts typed text into commands and commands into words, and writes words back as text.
 * SplitCommands leaves the quotes in the lines it returns, so that SplitWords can resolve them
 * afterwards. QuoteWord undoes that for a single word, so its list of special characters has to
 * follow the rules of both splitters.
 */
#include "CommandLine.h"

#include "ConsoleError.h"
#include "PrintableText.h"

#include <string_view>

namespace zrkframe::host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// No name holds one, and echoed in a message it would cut the message short (NUL) or drive the
// terminal (ESC, CSI).
void RejectUnprintable(const std::string& line) {
  const std::string_view text(line);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = FirstUnprintable(text.substr(from));
    if (at == std::string_view::npos) return;
    // The index found is relative to the substring, hence from + at. Tab, CR and LF are let
    // through as blanks and the search resumes after them.
    if (!IsBlank(text[from + at])) throw ConsoleError(DescribeUnprintable(text, from + at) + " in a command");
    from += at + 1;
  }
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  RejectUnprintable(line);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Tested only where a word would begin: "a #b" ends after a, while "a#b" is one word.
    if (line[i] == '#') break;
    std::string word;
    while (i < line.size() && !IsBlank(line[i])) {
      const char c = line[i++];
      if (c != '"' && c != '\'') {
        word += c;
        continue;
      }
      // Quoted pieces join whatever touches them, so a"b c"d is the one word ab cd, and "" alone
      // gives an empty word. Inside one kind of quote the other kind is an ordinary character.
      const std::size_t close = line.find(c, i);
      if (close == std::string::npos)
        throw ConsoleError(std::string("unterminated quote ") + c + " in '" + line + "'");
      word += line.substr(i, close - i);
      i = close + 1;
    }
    words.push_back(word);
  }
  return words;
}

std::string QuoteWord(const std::string& word) {
  // An empty word would vanish without quotes, a leading '#' would start a comment, and ';' would
  // end the command in SplitCommands.
  const bool plain =
      !word.empty() && word.front() != '#' && word.find_first_of(" \t\r\n\"';") == std::string::npos;
  if (plain) return word;
  std::string quoted = "\"";
  // For a"b the result is "a"'"'"b": the double quotes close, a single-quoted '"' follows, and
  // they open again. SplitWords joins the three pieces.
  for (const char c : word) quoted += c == '"' ? std::string("\"'\"'\"") : std::string(1, c);
  return quoted + '"';
}

std::vector<std::string> SplitCommands(const std::string& text) {
  std::vector<std::string> commands;
  std::string current;
  char quote = 0;
  const auto flush = [&] {
    if (current.find_first_not_of(" \t\r\n") != std::string::npos) commands.push_back(current);
    current.clear();
  };
  for (const char c : text) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';' || c == '\n') {
      flush();
      continue;
    }
    // The quote characters themselves are kept. An unclosed quote keeps the rest of the text in
    // one command.
    current += c;
  }
  flush();
  return commands;
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < words.size(); ++i) {
    // Testing joined rather than i means that empty words at the front add no blank.
    if (!joined.empty()) joined += ' ';
    joined += words[i];
  }
  return joined;
}

}  // namespace zrkframe::host
