// Whatever a user types or a script holds: splitting it into commands and words, and reading it
// as a command line, either succeeds or throws ConsoleError. And whatever bytes a name holds,
// what the console shows of it is printable and reads back as those bytes.
#include "CommandLine.h"
#include "ConsoleError.h"
#include "Options.h"
#include "PrintableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zrkframe::host;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string shown = Printable(text, "\" ");
  std::string back;
  if (FirstUnprintable(shown) != std::string::npos || !FromPrintable(shown, back) || back != text)
    std::abort();
  for (const std::string& command : SplitCommands(text)) {
    try {
      const std::vector<std::string> words = SplitWords(command);
      ParseOptions(words);
      JoinWords(words, 1);
    } catch (const ConsoleError&) {
    }
  }
  return 0;
}
