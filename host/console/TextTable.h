// An aligned text table: a header row, a rule, then the rows, each column as wide as its widest
// cell (counted in characters, not bytes), two blanks between columns, no trailing blanks. When
// the rows are wider than the output, the last column's cells are wrapped at blanks, each new
// line starting under the column. Cells are shown as Printable shows them: a name from outside
// holds no control that reaches the terminal.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

// The columns of the terminal standard output goes to; 80 when it is no terminal.
std::size_t OutputWidth();

class TextTable {
 public:
  explicit TextTable(const std::vector<std::string>& columns);

  // Missing cells are empty; extra cells are an error of the caller and are dropped.
  void AddRow(std::vector<std::string> cells);
  void Print(std::ostream& out, std::size_t width = OutputWidth()) const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace zrkframe::host
