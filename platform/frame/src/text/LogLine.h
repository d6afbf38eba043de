// How a message becomes one line of the log, whoever wrote it and whatever names it quotes: a
// name that came from outside cannot start a line of its own or move a terminal's cursor.
#pragma once

#include <string>
#include <string_view>

namespace zrkframe {

// text with every control byte (below 0x20, and 0x7F) written as \xHH, except one newline that
// ends it; bytes from 0x80 up, as UTF-8 text has them, stay.
std::string EscapeControlBytes(std::string_view text);

}  // namespace zrkframe
