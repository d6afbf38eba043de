// Reading the words of console commands; each throws ConsoleError naming what was wrong.
#pragma once

#include <chrono>
#include <string>

namespace zrkframe::host {

// A decimal integer (digits, with '-' in front when negative); what names the word in the message.
int ParseInteger(const std::string& word, const char* what);
// Seconds as a decimal number ("2", "0.5"), from 0 to a day.
std::chrono::milliseconds ParseSeconds(const std::string& word);
// "on" or "off".
bool ParseOnOff(const std::string& word);

}  // namespace zrkframe::host
