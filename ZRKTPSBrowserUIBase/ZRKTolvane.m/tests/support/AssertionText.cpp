/*
 * Checks a message in two stages: a regular expression pulls the line number out of its end, then
 * the whole text is rebuilt around that number and compared, so a caller need not know the line.
 */
#include "AssertionText.h"

#include <regex>

namespace zrktest {

::testing::AssertionResult IsAssertionMessage(const std::string& message, const std::string& kind,
                                              const std::string& detail, const std::string& source) {
  static const std::regex lineAtEnd(R"(:( *)([0-9]+)\]\.<<\n$)");
  std::smatch match;
  if (!std::regex_search(message, match, lineAtEnd))
    return ::testing::AssertionFailure() << "no line number in \"" << message << "\"";
  const std::string line = match[2].str();
  if (std::stoi(line) <= 0)
    return ::testing::AssertionFailure() << "line " << line << " in \"" << message << "\"";
  // Pads to four columns: "87" gets two spaces and "12345" none, the size test keeping the
  // unsigned subtraction from wrapping.
  const std::string paddedLine = std::string(line.size() < 4 ? 4 - line.size() : 0, ' ') + line;
  const std::string expected =
      ">> ASSERTION FAILED " + kind + ": " + detail + " [File: " + source + ":" + paddedLine + "].<<\n";
  if (message != expected)
    return ::testing::AssertionFailure() << "\"" << message << "\" is not \"" << expected << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace zrktest
