// Any bytes as a catalogue file, and every text it yields expanded with two parameters. Besides
// crashes it stops at a key the lookup could never be asked for: empty, untrimmed, or holding a
// line break or the '=' that ends a key; and at a text without placeholders that expansion alters.
#include "text/MessageCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsReachableKey(const std::string& key) {
  return !key.empty() && key.front() != '#' && !IsBlank(key.front()) && !IsBlank(key.back()) &&
         key.find_first_of("=\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ZRKUnicodeString parameters[] = {"one", "two"};
  for (const auto& [key, text] : zrkframe::ParseMessageCatalogue(bytes)) {
    if (!IsReachableKey(key)) __builtin_trap();
    const std::string expanded = zrkframe::ExpandMessageParameters(text, parameters, 2);
    if (text.find("/p") == std::string::npos && expanded != text) __builtin_trap();
  }
  return 0;
}
