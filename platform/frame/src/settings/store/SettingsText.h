// The text form of a settings file.
//
//   ZRKSettings 1
//   "Window width" = 1280
//   "a \"quoted\" key\n" = -1 0 2147483647
//   "empty" =
//
// The first line names the format and its version. Every other line holds one key, quoted, with
// the values of its int array after '='. Inside the quotes a byte stands for itself when it is
// printable ASCII other than '"' and '\'; the writer escapes everything else (\" \\ \n \r \t and
// \xHH), so a file is plain ASCII whatever its keys hold. The reader also takes raw bytes from
// 0x80 up, as a person editing the file in UTF-8 would leave them, and skips blank lines and lines
// starting with '#'. Every line ends with a newline: a file cut in the middle of a line is
// recognisably cut. Keys are written in byte order, so equal contents give equal files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zrkframe {

using SettingValues = std::map<std::string, std::vector<int>, std::less<>>;

struct SettingsParseResult {
  bool ok = false;
  SettingValues values;
  // When not ok: the first line that could not be read (from 1) and why.
  std::size_t errorLine = 0;
  std::string error;
  // Not ok because the first line names another version of the format, which a later program
  // may write: not damaged, only not this program's to read.
  bool otherVersion = false;
};

std::string FormatSettings(const SettingValues& values);
// What FormatSettings writes first: the version line with its newline.
std::string_view SettingsFirstLine();
// One key's line, with its newline, as FormatSettings writes it.
void AppendSettingLine(std::string_view key, const std::vector<int>& values, std::string* out);
// Takes any bytes; never reads outside text. More than maxKeys keys is an error of its own, found
// before the memory for more is taken.
SettingsParseResult ParseSettings(std::string_view text, std::size_t maxKeys = SIZE_MAX);

// ParseSettings on a text given in pieces, as it is read, keeping of the pieces no more than the
// line not ended yet: a large file is parsed without its bytes held all at once.
class SettingsTextParser {
 public:
  explicit SettingsTextParser(std::size_t maxKeys = SIZE_MAX);
  // false once the text is found wrong: the rest changes nothing.
  bool Feed(std::string_view piece);
  // What ParseSettings would answer for the pieces joined.
  SettingsParseResult Finish();

 private:
  bool Failed() const;
  // Reads whole lines, each with its newline.
  void ParseLines(std::string_view lines);

  std::size_t maxKeys_;
  std::size_t lineNumber_ = 0;
  bool given_ = false;
  std::string partial_;
  SettingsParseResult result_;
};
// The key lines of a file without its version line, each with its newline; errorLine counts
// from the first of them.
SettingsParseResult ParseSettingLines(std::string_view lines);

// The key that line (as AppendSettingLine writes one) starts with, unescaped; false when it does
// not start with a quoted key.
bool ReadLineKey(std::string_view line, std::string* key);

// key quoted and escaped as the file writes it, for messages as well.
std::string QuoteSettingKey(std::string_view key);

}  // namespace zrkframe
