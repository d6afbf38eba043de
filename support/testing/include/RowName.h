// Names each case of a parameterised test after its row, so that a failure says which row failed:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), zrktest::RowName());
// A row is a struct with a `name`; a name written as words ("review mode, add-in on") becomes one
// word of capitalised words ("ReviewModeAddInOn"), as a test's name must be letters and digits.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace zrktest {

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    std::string name;
    bool wordStart = true;
    for (const char c : std::string_view(row.param.name)) {
      const auto byte = static_cast<unsigned char>(c);
      if (!std::isalnum(byte)) {
        wordStart = true;
        continue;
      }
      name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
      wordStart = false;
    }
    return name;
  }
};

}  // namespace zrktest
