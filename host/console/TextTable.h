// An aligned text table: a header row, a rule, then the rows, each column as wide as its widest
// cell (counted in characters, not bytes), two blanks between columns, no trailing blanks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> columns);

  // Missing cells are empty; extra cells are an error of the caller and are dropped.
  void AddRow(std::vector<std::string> cells);
  void Print(std::ostream& out) const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace zrkframe::host
