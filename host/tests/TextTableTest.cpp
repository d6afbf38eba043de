/*
 * Checks TextTable by comparing the printed text in full, so blanks and line ends count too.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zrkframe::host {
namespace {

TEST(TextTableTest, AlignsColumnsToTheWidestCellWithoutTrailingBlanks) {
  TextTable table({"ID", "state"});
  table.AddRow({"TPSClippingPlane", "checked"});
  // The empty last cell must leave no padding behind: the row prints as a bare X.
  table.AddRow({"X", ""});
  std::ostringstream out;
  table.Print(out);
  EXPECT_EQ(out.str(),
            "ID                state\n"
            "----------------  -------\n"
            "TPSClippingPlane  checked\n"
            "X\n");
}

TEST(TextTableTest, CountsCharactersNotBytesAndPadsMissingCells) {
  TextTable table({"a", "b", "c"});
  // Padded by bytes the column would be five wide; the expected rule under its heading has three
  // dashes.
  table.AddRow({"\xC3\xA9t\xC3\xA9", "x"});  // "été": three characters, five bytes
  std::ostringstream out;
  table.Print(out);
  EXPECT_EQ(out.str(),
            "a    b  c\n"
            "---  -  -\n"
            "\xC3\xA9t\xC3\xA9  x\n");
}

}  // namespace
}  // namespace zrkframe::host
