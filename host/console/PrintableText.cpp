/*
 * Makes any bytes fit to show on one line and turns such text back into the bytes. Decode is the
 * shared core: it reads one code point and tells the loops of FirstUnprintable and Printable how
 * far to step. FromPrintable undoes the escapes Printable writes, so a new escape in one needs its
 * counterpart in the other; recorded macro states depend on that.
 */
#include "PrintableText.h"

#include <cstdio>

namespace zrkframe::host {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point starting at text[i] and its length in bytes; kInvalid and length 1 for a byte
// that does not start a valid sequence (overlong forms and surrogates included).
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  // Set before any return, so that after an invalid byte callers step over that byte alone and
  // never stand still.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t count;
  char32_t point;
  // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4;
    point = lead & 0x07;
  } else {
    return kInvalid;
  }
  if (i + count > text.size()) return kInvalid;
  for (std::size_t k = 1; k < count; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return kInvalid;
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by the sequence's length: E0 80 80 decodes to 0, below the 0x800 that three bytes must
  // reach, and is refused.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < smallest[count] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kInvalid;
  length = count;
  return point;
}

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

std::string Hex(const char* format, unsigned int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::size_t FirstUnprintable(std::string_view text) {
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t point = Decode(text, i, length);
    if (point == kInvalid || IsControl(point)) return i;
  }
  return std::string_view::npos;
}

// Meant for a position that FirstUnprintable answered: at must lie within text, and a printable
// character there would be called a control character.
std::string DescribeUnprintable(std::string_view text, std::size_t at) {
  std::size_t length = 0;
  const char32_t point = Decode(text, at, length);
  if (point == kInvalid) return Hex("invalid UTF-8 byte 0x%02X", static_cast<unsigned char>(text[at]));
  return point < 0x80 ? Hex("control character 0x%02X", static_cast<unsigned int>(point))
                      : Hex("control character U+%04X", static_cast<unsigned int>(point));
}

std::string Printable(std::string_view text, std::string_view alsoEscaped) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t point = Decode(text, i, length);
    const unsigned char first = static_cast<unsigned char>(text[i]);
    // Characters in alsoEscaped count only when ASCII, as a single byte is looked up.
    const bool escapedByte = point == kInvalid || point < 0x20 || point == 0x7F ||
                             (point < 0x80 && alsoEscaped.find(text[i]) != std::string_view::npos);
    // Tested first, so a backslash is doubled even when alsoEscaped names it.
    if (point == '\\') {
      shown += "\\\\";
    } else if (point == '\n') {
      shown += "\\n";
    } else if (point == '\t') {
      shown += "\\t";
    } else if (point == '\r') {
      shown += "\\r";
    } else if (escapedByte) {
      shown += Hex("\\x%02X", first);
    } else if (IsControl(point)) {
      shown += Hex("\\u%04X", static_cast<unsigned int>(point));
    } else {
      shown.append(text.substr(i, length));
    }
  }
  return shown;
}

// Answers false for a broken or unknown escape, and decoded then holds only the part before it. As
// decoded is cleared first, text must not be a view of it.
bool FromPrintable(std::string_view text, std::string& decoded) {
  decoded.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      decoded += text[i];
      continue;
    }
    if (++i >= text.size()) return false;
    const char kind = text[i];
    if (kind == '\\' || kind == 'n' || kind == 't' || kind == 'r') {
      decoded += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind == 'r' ? '\r' : '\\';
      continue;
    }
    const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : 0;
    if (digits == 0) return false;
    unsigned int value = 0;
    for (std::size_t k = 1; k <= digits; ++k) {
      const int digit = i + k < text.size() ? HexDigit(text[i + k]) : -1;
      if (digit < 0) return false;
      value = value * 16 + static_cast<unsigned int>(digit);
    }
    // Leaves i on the last digit; the loop's own step moves past it.
    i += digits;
    if (kind == 'x') {
      decoded += static_cast<char>(value);
    } else {
      // Takes just the range Printable writes in this form, which fits two UTF-8 bytes: 0x85
      // becomes C2 85.
      if (value < 0x80 || value > 0x9F) return false;
      decoded += static_cast<char>(0xC0 | (value >> 6));
      decoded += static_cast<char>(0x80 | (value & 0x3F));
    }
  }
  return true;
}

}  // namespace zrkframe::host
