// Text from outside on its way to a terminal, a log or a macro: names, keys, values, catalogue
// texts and messages. A settings file saved by another process or a catalogue on the resource
// path can hold any bytes; printed raw, ESC, OSC or BEL sequences would drive the terminal and a
// newline would forge a line of a report. Everything the console shows of such text goes through
// Printable, so that what is printed is always the text's own characters, one line of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zrkframe::host {

// The first byte of text that is not printable UTF-8: a C0 control, DEL, a C1 control (U+0080
// to U+009F) or a byte of an invalid sequence; npos when there is none.
std::size_t FirstUnprintable(std::string_view text);

// text with '\' written "\\", newline, tab and carriage return "\n", "\t", "\r", any other C0
// control or DEL and every byte of an invalid UTF-8 sequence "\xHH", a C1 control "\u00HH", and
// the characters of alsoEscaped "\xHH" too. Printable characters stay as they are.
std::string Printable(std::string_view text, std::string_view alsoEscaped = {});

// What stops text at byte at (FirstUnprintable's answer) being printable: "control character
// 0x1B", "control character U+009B" or "invalid UTF-8 byte 0x9B".
std::string DescribeUnprintable(std::string_view text, std::size_t at);

// Reads back what Printable wrote; false when text holds an escape it never writes.
bool FromPrintable(std::string_view text, std::string& decoded);

}  // namespace zrkframe::host
