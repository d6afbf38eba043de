/*
 * Turns a settings file's text into a map of keys to int arrays and back. Reading cuts the text
 * into whole lines, checks the first against the version and takes each later one apart with a
 * token reader. Errors travel as strings, empty meaning success, until they are stored with a line
 * number, and a nonzero line number marks the whole parse as failed. Writer and reader share the
 * escape table and the plain-byte table, so a change to either affects both directions. The
 * piecewise parser is fed in order and finished once, since finishing moves its result out.
 */
#include "settings/store/SettingsText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace zrkframe {

namespace {

constexpr std::string_view kVersionLine = "ZRKSettings 1";
constexpr std::string_view kFirstLine = "ZRKSettings 1\n";
constexpr std::string_view kFormatName = "ZRKSettings";
constexpr char kHexDigits[] = "0123456789ABCDEF";
// Finish recognises another version by comparing the error with this text, so no other error may
// use the same words.
constexpr std::string_view kOtherVersion = "another version of the format (this program reads ZRKSettings 1)";

// The writer searches by byte and the reader by letter, so one entry serves both directions.
struct Escape {
  char byte;
  char letter;
};
// The bytes with an escape of their own; every other one outside the plain bytes is \xHH.
constexpr Escape kEscapes[] = {{'"', '"'}, {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

// The byte that "\letter" stands for; '\0' when letter is not one of kEscapes.
char UnescapedByte(char letter) {
  for (const Escape& escape : kEscapes) {
    if (escape.letter == letter) return escape.byte;
  }
  // NUL can mean "not found" because no entry of the table stands for it.
  return '\0';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Printable ASCII but '"' and '\\': the bytes a key holds as they stand, looked up rather than
// compared, since every byte of every key is asked.
constexpr auto kPlainKeyBytes = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x7F; ++byte)
    plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
  return plain;
}();

// The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative index.
bool IsPlainKeyByte(char c) { return kPlainKeyBytes[static_cast<unsigned char>(c)]; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line (without its newline) token by token. Each Read... answers an error text, empty
// on success.
class LineReader {
 public:
  // Keeps a view, not a copy: the line's bytes must outlive the reader.
  explicit LineReader(std::string_view line) : line_(line) {}

  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ == line_.size(); }
  bool AtComment() const { return !AtEnd() && line_[pos_] == '#'; }

  // Appends to *key without clearing it, and on an error leaves there what was read so far. On
  // success the position is just past the closing quote.
  std::string ReadQuotedKey(std::string* key) {
    if (AtEnd() || line_[pos_] != '"') return "expected a quoted key";
    ++pos_;
    while (pos_ < line_.size()) {
      const std::size_t plainStart = pos_;
      while (pos_ < line_.size() && IsPlainKeyByte(line_[pos_])) ++pos_;
      key->append(line_.data() + plainStart, pos_ - plainStart);
      if (pos_ == line_.size()) break;
      // The byte that ended the plain run is consumed here, so each branch below goes on behind
      // it.
      const unsigned char c = static_cast<unsigned char>(line_[pos_++]);
      if (c == '"') return {};
      if (c == '\\') {
        std::string error = ReadEscape(key);
        if (!error.empty()) return error;
      } else if (c < 0x20 || c == 0x7F) {
        return "control byte in key";
      } else {
        // What gets here is a byte from 0x80 up, kept raw.
        key->push_back(static_cast<char>(c));
      }
    }
    return "key not closed by '\"'";
  }

  std::string ReadSeparator() {
    if (AtEnd() || line_[pos_] != '=') return "expected '=' after the key";
    ++pos_;
    return {};
  }

  // Reads to the end of the line. Nothing after '=' gives an empty array, and trailing blanks are
  // accepted. A comment after the values is not: '#' fails as a value.
  std::string ReadValues(std::vector<int>* values) {
    for (;;) {
      const std::size_t before = pos_;
      SkipBlanks();
      if (AtEnd()) return {};
      // This catches a first value set right against '=', as in "=5"; between values the check
      // after from_chars has already required a blank.
      if (pos_ == before) return "expected a blank before a value";
      const char* first = line_.data() + pos_;
      const char* last = line_.data() + line_.size();
      int value = 0;
      const auto [end, error] = std::from_chars(first, last, value);
      if (error == std::errc::result_out_of_range) return "value out of the range of int";
      // from_chars stops at the first byte that is no digit, so "12x" parses as 12 with end at 'x'
      // and is refused here.
      if (error != std::errc() || (end != last && !IsBlank(*end))) return "expected an integer value";
      values->push_back(value);
      pos_ += static_cast<std::size_t>(end - first);
    }
  }

 private:
  std::string ReadEscape(std::string* key) {
    if (AtEnd()) return "escape at the end of the line";
    const char c = line_[pos_++];
    if (const char byte = UnescapedByte(c); byte != '\0') {
      key->push_back(byte);
      return {};
    }
    if (c != 'x') return "unknown escape in key";
    if (line_.size() - pos_ < 2) return "\\x needs two hexadecimal digits";
    const int high = HexValue(line_[pos_]);
    const int low = HexValue(line_[pos_ + 1]);
    if (high < 0 || low < 0) return "\\x needs two hexadecimal digits";
    pos_ += 2;
    // Keys reach the repositories as C strings, which cannot hold a NUL.
    if (high == 0 && low == 0) return "NUL byte in key";
    // For \xC3, high is 12 and low is 3, giving 195.
    key->push_back(static_cast<char>(high * 16 + low));
    return {};
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

// The match is exact: "ZRKSettings 2" is another version, while "ZRKSettings2", with no blank
// after the name, is not a settings file.
std::string CheckVersionLine(std::string_view line) {
  if (line == kVersionLine) return {};
  if (line.starts_with(kFormatName) && line.substr(kFormatName.size()).starts_with(' ')) {
    return std::string(kOtherVersion);
  }
  return "not a settings file (no version line)";
}

std::string ParseEntryLine(std::string_view line, SettingValues* values, std::size_t maxKeys = SIZE_MAX) {
  LineReader reader(line);
  reader.SkipBlanks();
  if (reader.AtEnd() || reader.AtComment()) return {};
  std::string key;
  std::string error = reader.ReadQuotedKey(&key);
  if (error.empty()) {
    reader.SkipBlanks();
    error = reader.ReadSeparator();
  }
  std::vector<int> array;
  if (error.empty()) error = reader.ReadValues(&array);
  if (!error.empty()) return error;
  // Checked before the insertion, so a full map never grows; at the limit even a repeated key gets
  // this error.
  if (values->size() == maxKeys)
    return "more than " + std::to_string(maxKeys) + " keys, the limit for a settings file";
  if (!values->emplace(std::move(key), std::move(array)).second) return "key given twice";
  return {};
}

void AppendEscaped(char c, std::string* out) {
  for (const Escape& escape : kEscapes) {
    if (escape.byte == c) {
      const char text[] = {'\\', escape.letter};
      out->append(text, sizeof text);
      return;
    }
  }
  // Unsigned, so that the shift below yields an index from 0 to 15: byte 0xC3 becomes \xC3.
  const unsigned char byte = static_cast<unsigned char>(c);
  const char text[] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  out->append(text, sizeof text);
}

// Plain runs are copied whole: most keys are nothing else.
void AppendQuotedKey(std::string_view key, std::string* out) {
  out->push_back('"');
  while (!key.empty()) {
    std::size_t plain = 0;
    while (plain < key.size() && IsPlainKeyByte(key[plain])) ++plain;
    out->append(key.data(), plain);
    // The increment counts the escaped byte too, so remove_prefix drops it with the run and the
    // loop always advances.
    if (plain < key.size()) AppendEscaped(key[plain++], out);
    key.remove_prefix(plain);
  }
  out->push_back('"');
}

// line must be at least 1, as 0 means no error. The result holds no values, so entries read before
// the error are dropped.
SettingsParseResult Failure(std::size_t line, std::string error) {
  SettingsParseResult result;
  result.errorLine = line;
  result.error = std::move(error);
  return result;
}

// Calls readLine with every whole line of text (without its newline) and its number, counted on
// from *lineNumber, while it answers no error, which goes to *result. Answers the bytes of the
// whole lines read; what follows the last newline is left.
template <class ReadLine>
std::size_t ParseWholeLines(std::string_view text, std::size_t* lineNumber, SettingsParseResult* result,
                            ReadLine readLine) {
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;) {
    ++*lineNumber;
    std::string error = readLine(text.substr(start, end - start), *lineNumber, &result->values);
    // Moved on before the error is looked at, so a line that fails still counts as read.
    start = end + 1;
    if (!error.empty()) {
      *result = Failure(*lineNumber, std::move(error));
      break;
    }
  }
  return start;
}

constexpr std::string_view kCutShort = "line cut short (no newline at its end)";

}  // namespace

// Appends to *key, and ignores whatever follows the closing quote.
bool ReadLineKey(std::string_view line, std::string* key) {
  return LineReader(line).ReadQuotedKey(key).empty();
}

std::string QuoteSettingKey(std::string_view key) {
  std::string quoted;
  AppendQuotedKey(key, &quoted);
  return quoted;
}

std::string_view SettingsFirstLine() { return kFirstLine; }

void AppendSettingLine(std::string_view key, const std::vector<int>& values, std::string* out) {
  AppendQuotedKey(key, out);
  out->append(" =");
  // Room for the blank and the longest 32-bit int, "-2147483648": 12 bytes.
  char number[16];
  for (const int value : values) {
    number[0] = ' ';
    const auto end = std::to_chars(number + 1, number + sizeof number, value).ptr;
    out->append(number, end);
  }
  out->push_back('\n');
}

std::string FormatSettings(const SettingValues& values) {
  std::size_t size = kFirstLine.size();
  // Five bytes for two quotes, " =" and the newline; twelve for a blank and the longest int.
  // Escapes are not counted, so a key full of them may still make the string grow.
  for (const auto& [key, array] : values) size += key.size() + 5 + array.size() * 12;
  std::string text;
  text.reserve(size);
  text.append(kFirstLine);
  for (const auto& [key, array] : values) AppendSettingLine(key, array, &text);
  return text;
}

SettingsTextParser::SettingsTextParser(std::size_t maxKeys) : maxKeys_(maxKeys) {}

bool SettingsTextParser::Failed() const { return result_.errorLine != 0; }

void SettingsTextParser::ParseLines(std::string_view lines) {
  const std::size_t maxKeys = maxKeys_;
  // lineNumber_ carries over between calls, so the version check meets the first line of the whole
  // text, not of each piece.
  ParseWholeLines(lines, &lineNumber_, &result_,
                  [maxKeys](std::string_view line, std::size_t number, SettingValues* values) {
                    return number == 1 ? CheckVersionLine(line) : ParseEntryLine(line, values, maxKeys);
                  });
}

// Fed "ZRKSettings 1\n\"a\" =" and then " 5\n\"b\"", the first call checks the version and keeps
// "\"a\" =", the second completes and reads that line and keeps "\"b\"".
bool SettingsTextParser::Feed(std::string_view piece) {
  if (Failed()) return false;
  // Tells an empty text from one that ended on a newline, as both leave partial_ empty.
  given_ = given_ || !piece.empty();
  const std::size_t firstNewline = piece.find('\n');
  if (firstNewline == std::string_view::npos) {
    partial_.append(piece);
    return true;
  }
  // The line begun in an earlier piece, whole now; the lines of this piece are read where they
  // are.
  if (!partial_.empty()) {
    partial_.append(piece.substr(0, firstNewline + 1));
    ParseLines(partial_);
    partial_.clear();
    piece.remove_prefix(firstNewline + 1);
  }
  const std::size_t lastNewline = piece.rfind('\n');
  if (!Failed() && lastNewline != std::string_view::npos) ParseLines(piece.substr(0, lastNewline + 1));
  if (!Failed())
    partial_.assign(lastNewline == std::string_view::npos ? piece : piece.substr(lastNewline + 1));
  return !Failed();
}

SettingsParseResult SettingsTextParser::Finish() {
  if (!Failed()) {
    if (!given_) {
      result_ = Failure(1, "empty file");
    } else if (!partial_.empty()) {
      // The unfinished line was never counted, hence one past the last whole line.
      result_ = Failure(lineNumber_ + 1, std::string(kCutShort));
    } else {
      result_.ok = true;
    }
  }
  result_.otherVersion = Failed() && result_.errorLine == 1 && result_.error == kOtherVersion;
  return std::move(result_);
}

SettingsParseResult ParseSettings(std::string_view text, std::size_t maxKeys) {
  SettingsTextParser parser(maxKeys);
  parser.Feed(text);
  // Feed's answer can be ignored because the parser keeps the failure for Finish.
  return parser.Finish();
}

// Unlike ParseSettings, an empty text succeeds with no values, and the number of keys has no
// limit.
SettingsParseResult ParseSettingLines(std::string_view lines) {
  SettingsParseResult result;
  std::size_t lineNumber = 0;
  const std::size_t read = ParseWholeLines(
      lines, &lineNumber, &result,
      [](std::string_view line, std::size_t, SettingValues* values) { return ParseEntryLine(line, values); });
  // Must come before the length check: an error also stops the reading early and would be reported
  // as a cut line.
  if (result.errorLine != 0) return result;
  if (read != lines.size()) return Failure(lineNumber + 1, std::string(kCutShort));
  result.ok = true;
  return result;
}

}  // namespace zrkframe
