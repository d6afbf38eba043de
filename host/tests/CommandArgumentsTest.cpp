// The numbers commands take, read exactly: a wait of half a second is 500 ms, and digits
// followed by anything else are no number.
#include "CommandArguments.h"
#include "ConsoleError.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zrkframe::host {
namespace {

// Two value-parameterized suites check how ParseSeconds and ParseInteger read a command's word.
// Each row pairs a word with an optional result: a filled one must be returned exactly, an empty
// one means the parser must throw ConsoleError. One test body per parser thus covers accepted and
// refused words, and a new case needs only a new row.
struct SecondsCase {
  const char* name;
  const char* word;
  std::optional<long long> milliseconds;  // none: refused
};

// A failing row is named by its name, not its bytes.
void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.name; }

class ParseSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(ParseSecondsTest, ReadsMillisecondsOrRefuses) {
  const SecondsCase& c = GetParam();
  // Asks whether a result is expected, not whether it is nonzero: the Zero row holds 0 and still
  // takes the equality branch.
  if (c.milliseconds) {
    EXPECT_EQ(ParseSeconds(c.word).count(), *c.milliseconds);
  } else {
    EXPECT_THROW(ParseSeconds(c.word), ConsoleError);
  }
}

// The rows pin both limits: 86400 s gives 86400000 ms and one millisecond more is refused, while
// 0.0001 s, a tenth of a millisecond, is refused rather than rounded to 0. 1.005 guards against
// binary floating point, where 1.005 * 1000 falls just below 1005 and would truncate to 1004.
INSTANTIATE_TEST_SUITE_P(Words, ParseSecondsTest,
                         ::testing::Values(SecondsCase{"Zero", "0", 0}, SecondsCase{"Whole", "2", 2000},
                                           SecondsCase{"Half", "0.5", 500},
                                           SecondsCase{"BareFraction", ".25", 250},
                                           SecondsCase{"Milliseconds", "1.005", 1005},
                                           SecondsCase{"ADay", "86400", 86400000},
                                           SecondsCase{"JustOverADay", "86400.001", std::nullopt},
                                           SecondsCase{"TooFine", "0.0001", std::nullopt},
                                           SecondsCase{"Negative", "-1", std::nullopt},
                                           SecondsCase{"DigitsThenJunk", "1x", std::nullopt},
                                           SecondsCase{"Exponent", "1e3", std::nullopt}),
                         zrktest::RowName());

struct IntegerCase {
  const char* name;
  const char* word;
  std::optional<int> value;  // none: refused
};

// A failing row is named by its name, not its bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.name; }

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsTheWholeWordOrRefuses) {
  const IntegerCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(ParseInteger(c.word, "DEFAULT"), *c.value);
  } else {
    // Only the exception's type is checked, not its message.
    EXPECT_THROW(ParseInteger(c.word, "DEFAULT"), ConsoleError);
  }
}

// A minus sign is accepted but a plus sign is not, and an empty word is refused rather than read
// as 0. 99999999999 exceeds a 32-bit int's 2147483647, so it must throw instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Words, ParseIntegerTest,
                         ::testing::Values(IntegerCase{"One", "1", 1}, IntegerCase{"Negative", "-3", -3},
                                           IntegerCase{"DigitsThenJunk", "1x", std::nullopt},
                                           IntegerCase{"Empty", "", std::nullopt},
                                           IntegerCase{"Plus", "+1", std::nullopt},
                                           IntegerCase{"TooLarge", "99999999999", std::nullopt}),
                         zrktest::RowName());

}  // namespace
}  // namespace zrkframe::host
