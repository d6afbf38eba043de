#include "ZRKUnicodeString.h"

#include <utility>

ZRKUnicodeString::ZRKUnicodeString(const char* utf8) : text_(utf8 ? utf8 : "") {}

ZRKUnicodeString::ZRKUnicodeString(std::string utf8) : text_(std::move(utf8)) {}

ZRKUnicodeString::ZRKUnicodeString(const ZRKString& text) : text_(text.str()) {}

int ZRKUnicodeString::GetLengthInChar() const {
  // Every byte that does not continue a UTF-8 sequence starts a character.
  int characters = 0;
  for (char c : text_)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters;
}
