// Splitting what the user types into console commands and their words.
#pragma once

#include <string>
#include <vector>

namespace zrkframe::host {

// The words of one command line. Words are separated by blanks; a word may be quoted with '"'
// or '\'' to hold blanks ("Front capture"). A word that starts with '#' outside quotes starts a
// comment, which runs to the end of the line. Throws ConsoleError for an unterminated quote, a
// control character other than a blank (C1 controls included) or invalid UTF-8: no name holds
// one, and echoed in a message it would drive the terminal.
std::vector<std::string> SplitWords(const std::string& line);

// word written so that SplitWords gives it back as one word: as it is when it holds no blank or
// quote, else in double quotes, a '"' in it written as '"'"'.
std::string QuoteWord(const std::string& word);

// The commands of a -c argument, separated by ';' outside quotes; blank commands are dropped.
std::vector<std::string> SplitCommands(const std::string& text);

// The words from index first on, joined by single blanks: how a name with blanks may be typed
// without quotes.
std::string JoinWords(const std::vector<std::string>& words, std::size_t first);

}  // namespace zrkframe::host
