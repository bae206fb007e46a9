// Parameterised cases that carry a `name`: the test named by it, and a failing
// case printed by it instead of as bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vktest {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// Found for a file's own case types once that file says `using vktest::PrintTo;`.
template <class Case>
requires requires(const Case& c, std::ostream& os) {
  os << c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace vktest
