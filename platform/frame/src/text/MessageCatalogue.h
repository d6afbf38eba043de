// The text form of message catalogues: one `Key = text` per line, '#' starting a comment line.
// In a text, \n stands for a line break and \\ for a backslash; /p1 ... /p9 stand for the
// parameters of the message and are replaced when the message is built.
//
// The parser takes any bytes: a line it cannot read as `Key = text` is skipped, nothing fails.
#pragma once

#include "ZRKUnicodeString.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zrkframe {

using MessageCatalogue = std::unordered_map<std::string, std::string>;

// A key given twice keeps its last text.
MessageCatalogue ParseMessageCatalogue(std::string_view bytes);

// Replaces /pN by the N-th parameter; a /pN beyond parameterCount stays as written.
std::string ExpandMessageParameters(const std::string& text, const ZRKUnicodeString* parameters,
                                    int parameterCount);

}  // namespace zrkframe
