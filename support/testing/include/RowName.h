// Names each case of a parameterised test after its row, so that a failure says which row failed:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), zrktest::RowName());
// A row is a struct whose `name` is letters, digits and '_'.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zrktest {

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace zrktest
