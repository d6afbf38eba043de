/*
 * Converts a GUID to and from its 38-character braced text. Formatting writes upper-case hex;
 * parsing accepts either case, checks every position and yields nullopt on a mismatch, so text
 * made here reads back as the same GUID.
 */
#include "ZRKGuid.h"

#include <cstdio>

namespace {

// Positions of the hex digits in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; the dashes sit between.
constexpr std::size_t kTextLength = 38;
constexpr std::size_t kDashes[] = {9, 14, 19, 24};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDashPosition(std::size_t position) {
  for (std::size_t dash : kDashes)
    if (position == dash) return true;
  return false;
}

}  // namespace

std::string ZRKGuidToString(const GUID& guid) {
  // One more than the 38 characters, for the terminating null.
  char text[kTextLength + 1];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.Data1), static_cast<unsigned>(guid.Data2),
                static_cast<unsigned>(guid.Data3), guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

std::optional<GUID> ZRKGuidFromString(std::string_view text) {
  // The length is tested first because front and back must not be called on an empty view.
  if (text.size() != kTextLength || text.front() != '{' || text.back() != '}') return std::nullopt;
  // The 32 digits in text order: Data1, Data2 and Data3 are big-endian in the text, as is Data4.
  std::uint8_t bytes[16];
  std::size_t digit = 0;
  // Positions 1 to 36 less the four dashes leave 32 digits, which fill all 16 bytes.
  for (std::size_t position = 1; position + 1 < kTextLength; ++position) {
    if (IsDashPosition(position)) {
      if (text[position] != '-') return std::nullopt;
      continue;
    }
    int value = HexValue(text[position]);
    if (value < 0) return std::nullopt;
    // An even digit sets the high half of a byte and clears the low half, which the odd digit then
    // fills: '1' then '2' gives 0x10, then 0x12.
    if (digit % 2 == 0)
      bytes[digit / 2] = static_cast<std::uint8_t>(value << 4);
    else
      bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | value);
    ++digit;
  }
  GUID guid{};
  // Shifts make the value independent of the machine's byte order: bytes 12 34 56 78 give
  // 0x12345678.
  guid.Data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
               static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
  guid.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
  guid.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) guid.Data4[i] = bytes[8 + i];
  return guid;
}
