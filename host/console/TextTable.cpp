/*
 * Lays out a table in two stages: cells are made printable and stored as rows come in, and nothing
 * is measured until printing, which takes each column's width from its widest cell, header
 * included. Header, rule and rows then go through one line printer with the same widths, which is
 * what aligns them. Columns before the last are padded; the last gets the room that is left and is
 * wrapped into it.
 */
#include "TextTable.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "PrintableText.h"

#include <algorithm>

namespace zrkframe::host {

namespace {

constexpr std::size_t kDefaultWidth = 80;
// Narrower than this, a wrapped column would read worse than a long line.
constexpr std::size_t kNarrowestWrap = 20;

// UTF-8 continuation bytes do not start a character.
std::size_t CharacterCount(const std::string& text) {
  // The top two bits tell: "é" is the bytes C3 A9, which mask to C0 and 80, so it counts once.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `count` characters of text, in bytes.
std::size_t BytesOf(const std::string& text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t characters = 0; bytes < text.size(); ++bytes) {
    // Stops at the first byte of the character after the last one wanted, so no character is
    // split: "aéb" with count 2 gives 3 bytes.
    if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && characters++ == count) break;
  }
  return bytes;
}

// text in lines of at most width characters, broken at blanks; a word longer than width is cut.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
  // Starting with one empty line lets an empty cell still print its row.
  std::vector<std::string> lines{""};
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string word = text.substr(start, end - start);
    start = end + 1;
    for (;;) {
      // Taken anew each round, since emplace_back may move the strings.
      std::string& line = lines.back();
      const std::size_t used = line.empty() ? 0 : CharacterCount(line) + 1;
      if (used + CharacterCount(word) <= width) {
        line += (line.empty() ? "" : " ") + word;
        break;
      }
      if (!line.empty()) {
        lines.emplace_back();
        continue;
      }
      // Only a word too long for an empty line gets here: 45 characters at width 20 become 20, 20
      // and 5.
      const std::size_t cut = BytesOf(word, width);
      line = word.substr(0, cut);
      word.erase(0, cut);
      lines.emplace_back();
    }
  }
  return lines;
}

void PrintLine(std::ostream& out, const std::vector<std::string>& cells,
               const std::vector<std::size_t>& widths, std::size_t lastWidth) {
  std::string line;
  std::size_t indent = 0;
  for (std::size_t column = 0; column + 1 < widths.size(); ++column) {
    // Print made each width at least the cell's count, so this unsigned subtraction cannot wrap.
    line += cells[column] + std::string(widths[column] - CharacterCount(cells[column]) + 2, ' ');
    indent += widths[column] + 2;
  }
  const std::vector<std::string> last = Wrapped(cells.back(), lastWidth);
  for (std::size_t i = 0; i < last.size(); ++i) {
    std::string shown = (i == 0 ? line : std::string(indent, ' ')) + last[i];
    shown.erase(shown.find_last_not_of(' ') + 1);
    out << shown << '\n';
  }
}

}  // namespace

std::size_t OutputWidth() {
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  return kDefaultWidth;
}

TextTable::TextTable(const std::vector<std::string>& columns) {
  for (const std::string& column : columns) columns_.push_back(Printable(column));
}

void TextTable::AddRow(std::vector<std::string> cells) {
  cells.resize(columns_.size());
  for (std::string& cell : cells) cell = Printable(cell);
  rows_.push_back(std::move(cells));
}

void TextTable::Print(std::ostream& out, std::size_t width) const {
  std::vector<std::size_t> widths;
  for (const std::string& column : columns_) widths.push_back(CharacterCount(column));
  for (const auto& row : rows_) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
  }
  std::size_t before = 0;
  for (std::size_t column = 0; column + 1 < widths.size(); ++column) before += widths[column] + 2;
  const std::size_t room = width > before ? width - before : 0;
  // At width 80 with 50 taken before it, a last column of 40 wraps at 30; with 65 taken only 15
  // remain, so it keeps its 40 and the line runs over.
  const std::size_t lastWidth =
      before + widths.back() <= width || room < kNarrowestWrap ? widths.back() : room;
  PrintLine(out, columns_, widths, lastWidth);
  std::vector<std::string> rule;
  for (const std::size_t columnWidth : widths) rule.emplace_back(columnWidth, '-');
  // Dashes hold no blank, so a longer rule would be cut and run on below itself.
  rule.back().resize(std::min(widths.back(), lastWidth));
  PrintLine(out, rule, widths, lastWidth);
  for (const auto& row : rows_) PrintLine(out, row, widths, lastWidth);
}

}  // namespace zrkframe::host
