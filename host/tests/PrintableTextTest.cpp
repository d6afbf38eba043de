// Text from outside shown on one line with none of its controls: each hostile text comes out
// escaped and reads back as it was.
#include "PrintableText.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zrkframe::host {
namespace {

// The texts are std::string because one row holds a zero byte, where a C string would end.
struct HostileText {
  const char* name;
  std::string text;
  std::string shown;
};

// A failing row is named by its name, not its bytes.
void PrintTo(const HostileText& c, std::ostream* out) { *out << c.name; }

class PrintableTextTest : public ::testing::TestWithParam<HostileText> {};

// Compares the exact escaped form, then checks that nothing unprintable is left in it, then
// decodes it back to the same bytes.
TEST_P(PrintableTextTest, ShowsEveryControlEscapedOnOneLineAndReadsBack) {
  const HostileText& c = GetParam();
  const std::string shown = Printable(c.text);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(FirstUnprintable(shown), std::string::npos) << shown;
  std::string decoded;
  ASSERT_TRUE(FromPrintable(shown, decoded)) << shown;
  EXPECT_EQ(decoded, c.text);
}

// A backslash in the input is doubled, so a typed \x1B reads back as those four characters and not
// as an escape byte. Some literals are split because a hex escape takes in every hex digit that
// follows: "\x9b2J" would read the 2 as part of the number.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTextTest,
    ::testing::Values(HostileText{"Plain", "ShowNames", "ShowNames"},
                      HostileText{"Accented", "Vue de face \xc3\xa9", "Vue de face \xc3\xa9"},
                      HostileText{"ClearScreen", "a\x1b[2Jb", "a\\x1B[2Jb"},
                      HostileText{"Clipboard", "\x1b]52;c;ZXZpbA==\x07", "\\x1B]52;c;ZXZpbA==\\x07"},
                      HostileText{"Bell", "\x07", "\\x07"},
                      HostileText{"NewlineForgingALine", "Key\n  setting written: X = 1",
                                  "Key\\n  setting written: X = 1"},
                      HostileText{"C1Csi",
                                  "a\xc2\x9b"
                                  "2J",
                                  "a\\u009B2J"},
                      HostileText{"EightBitCsi",
                                  "a\x9b"
                                  "2J",
                                  "a\\x9B2J"},
                      HostileText{"TruncatedSequence", "a\xc3", "a\\xC3"},
                      HostileText{"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
                      HostileText{"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
                      HostileText{"Delete", "\x7f", "\\x7F"},
                      HostileText{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      HostileText{"BackslashItself", "a\\x1B", "a\\\\x1B"}),
    zrktest::RowName());

TEST(PrintableTextExtraTest, EscapesTheCharactersAskedForAndNamesWhatIsUnprintable) {
  // The second argument adds characters to escape: the space becomes \x20 and the quote \x22.
  EXPECT_EQ(Printable("a b\"c", " \""), "a\\x20b\\x22c");
  std::string decoded;
  ASSERT_TRUE(FromPrintable("a\\x20b\\x22c", decoded));
  EXPECT_EQ(decoded, "a b\"c");
  for (const char* malformed : {"a\\", "\\q", "\\x1", "\\u0041", "\\xZZ"})
    EXPECT_FALSE(FromPrintable(malformed, decoded)) << malformed;
  EXPECT_EQ(DescribeUnprintable("a\x1b", 1), "control character 0x1B");
  // The position is that of the sequence's first byte; C2 85 decodes to U+0085, while the lone FF
  // below is reported as a byte.
  EXPECT_EQ(DescribeUnprintable("a\xc2\x85", 1), "control character U+0085");
  EXPECT_EQ(DescribeUnprintable("\xff", 0), "invalid UTF-8 byte 0xFF");
}

}  // namespace
}  // namespace zrkframe::host
