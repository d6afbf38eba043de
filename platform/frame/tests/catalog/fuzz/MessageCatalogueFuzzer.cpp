// Any bytes as a catalogue file, and every text it yields expanded with two parameters.
#include "text/MessageCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ZRKUnicodeString parameters[] = {"one", "two"};
  for (const auto& [key, text] : zrkframe::ParseMessageCatalogue(bytes))
    zrkframe::ExpandMessageParameters(text, parameters, 2);
  return 0;
}
