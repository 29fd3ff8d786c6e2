// Names for the rows of parameter tables, in test names and in failure messages.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace calvora {

// Names each row of a TEST_P table after its `name` field.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

// Prints a row by its name instead of its bytes; bring it into a test's namespace with
// `using calvora::PrintTo;` so that argument-dependent lookup finds it.
template <typename Row>
requires requires(const Row& row) {
  std::string(row.name);
}
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

}  // namespace calvora
