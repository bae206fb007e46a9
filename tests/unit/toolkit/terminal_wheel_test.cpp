// Wheel reports to wheel events, as a table.
#include <gtest/gtest.h>

#include <optional>

#include "support/case_name.h"
#include "toolkit/terminal/mouse.h"

namespace {

using Type = vk::Event::Type;

// A wheel report as two direction flags and a cell, with the event type it should give; nullopt
// means the report is dropped.
struct Case {
  const char* name;
  bool up, down;
  int row, col;
  std::optional<Type> event;
};
using vktest::PrintTo;

// Exactly one direction must be set, and the cell must lie on the 80x25 screen: 24, 79 is the last
// one accepted, while row 25 or column 80 is already outside.
const Case kCases[] = {
    {"Up", true, false, 16, 40, Type::WheelUp},
    {"Down", false, true, 16, 40, Type::WheelDown},
    {"Corner", false, true, 24, 79, Type::WheelDown},
    {"Neither", false, false, 16, 40, std::nullopt},
    {"Both", true, true, 16, 40, std::nullopt},
    {"BelowTheScreen", true, false, 25, 0, std::nullopt},
    {"RightOfTheScreen", true, false, 0, 80, std::nullopt},
    {"Negative", false, true, -1, 3, std::nullopt},
};

class Wheel : public ::testing::TestWithParam<Case> {};

TEST_P(Wheel, ReportBecomesEvent) {
  const Case& c = GetParam();
  const auto e = vk::term::wheel_event(c.up, c.down, c.row, c.col);
  // Both sides must agree on whether there is an event before either optional is read.
  ASSERT_EQ(e.has_value(), c.event.has_value());
  if (!e) return;
  EXPECT_EQ(e->type, *c.event);
  EXPECT_EQ(e->row, c.row);
  EXPECT_EQ(e->col, c.col);
}

INSTANTIATE_TEST_SUITE_P(Reports, Wheel, ::testing::ValuesIn(kCases), vktest::CaseName());

}  // namespace
