// Splitting what the user types into console commands and their words.
#pragma once

#include <string>
#include <vector>

namespace zrkframe::host {

// A byte below 0x20, or DEL: what no name holds and a terminal takes as an order.
bool IsControlByte(char c);

// The words of one command line. Words are separated by blanks; a word may be quoted with '"'
// or '\'' to hold blanks ("Front capture"). A line whose first word starts with '#' is a comment
// and gives no word. Throws ConsoleError for an unterminated quote or a control character other
// than a blank.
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
