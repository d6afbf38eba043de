/*
 * Compares printed tables with their exact text, so a stray blank at a line end fails as surely as
 * a wrong word. The cases cover column widths, rows with fewer cells than headings, and wrapping
 * of the last column to a given output width.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zrkframe::host {
namespace {

TEST(TextTableTest, AlignsColumnsToTheWidestCellWithoutTrailingBlanks) {
  TextTable table({"ID", "state"});
  table.AddRow({"TPSClippingPlane", "checked"});
  table.AddRow({"X", ""});
  std::ostringstream out;
  table.Print(out);
  EXPECT_EQ(out.str(),
            "ID                state\n"
            "----------------  -------\n"
            "TPSClippingPlane  checked\n"
            "X\n");
}

// The first column must be 3 wide, not 5, and the row that lacks its third cell must end after "x"
// without padding.
TEST(TextTableTest, CountsCharactersNotBytesAndPadsMissingCells) {
  TextTable table({"a", "b", "c"});
  table.AddRow({"\xC3\xA9t\xC3\xA9", "x"});  // "été": three characters, five bytes
  std::ostringstream out;
  table.Print(out);
  EXPECT_EQ(out.str(),
            "a    b  c\n"
            "---  -  -\n"
            "\xC3\xA9t\xC3\xA9  x\n");
}

// Wider than the output, the last column wraps at blanks under itself; a column that would be
// too narrow to read is left whole.
TEST(TextTableTest, WrapsTheLastColumnToTheWidthAtBlanks) {
  TextTable table({"command", "what it does"});
  table.AddRow({"click ID", "click the header listed under ID and tell what it did"});
  table.AddRow({"log", "the log"});
  std::ostringstream out;
  // The first column takes 8 characters and the gap 2, which leaves 30: "click the header listed
  // under" is 29 long, so "ID" moves to the next line.
  table.Print(out, 40);
  EXPECT_EQ(out.str(),
            "command   what it does\n"
            "--------  ------------------------------\n"
            "click ID  click the header listed under\n"
            "          ID and tell what it did\n"
            "log       the log\n");
  TextTable longWords({"command", "what it does"});
  // Here 20 characters are left, and a word longer than that is cut at 20 after starting on a line
  // of its own.
  longWords.AddRow({"click ID", "a ZRKTPSKeepDisplayCheckHeaderAndMore"});
  std::ostringstream cut;
  longWords.Print(cut, 30);
  EXPECT_EQ(cut.str(),
            "command   what it does\n"
            "--------  --------------------\n"
            "click ID  a\n"
            "          ZRKTPSKeepDisplayChe\n"
            "          ckHeaderAndMore\n");
  // At 200 the text fits; at 20 only 10 characters would be left for the last column, so it is not
  // wrapped.
  for (const std::size_t wide : {std::size_t{200}, std::size_t{20}}) {
    std::ostringstream whole;
    table.Print(whole, wide);
    EXPECT_NE(whole.str().find("click ID  click the header listed under ID and tell what it did\n"),
              std::string::npos)
        << wide;
  }
}

}  // namespace
}  // namespace zrkframe::host
