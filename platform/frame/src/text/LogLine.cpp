/*
 * Turns arbitrary text into a single log line by copying it byte by byte and spelling out control
 * bytes in hex, with one closing newline set aside first and put back at the end.
 */
#include "text/LogLine.h"

namespace zrkframe {

namespace {

bool IsControlByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
  const bool endsLine = !text.empty() && text.back() == '\n';
  if (endsLine) text.remove_suffix(1);
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string line;
  line.reserve(text.size() + 1);
  for (const char c : text) {
    if (!IsControlByte(c)) {
      line.push_back(c);
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    // A newline inside the text, byte 0x0A, becomes the four characters \x0A.
    const char escaped[] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    line.append(escaped, sizeof escaped);
  }
  if (endsLine) line.push_back('\n');
  return line;
}

}  // namespace zrkframe
