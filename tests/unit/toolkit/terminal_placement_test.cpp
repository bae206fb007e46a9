// Where the 80x25 screen lands on terminals of every size, and the way back
// from a terminal cell to a screen cell for the mouse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "toolkit/keys.h"
#include "toolkit/terminal/placement.h"

namespace {

using vk::term::place;
using vk::term::ScreenCell;

// One terminal size and the placement expected for it. When fits is false, top, left and fold are
// fillers that the test never compares.
struct PlaceCase {
  const char* name;
  int rows, cols;
  bool fits;
  int top, left;
  bool fold;
};

class Place : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Place, CentresOrFolds) {
  const auto& c = GetParam();
  const auto p = place(c.rows, c.cols);
  EXPECT_EQ(p.fits, c.fits);
  // A size that does not fit has no placement to check, so the remaining columns of the table are
  // skipped.
  if (!c.fits) return;
  EXPECT_EQ(p.top, c.top);
  EXPECT_EQ(p.left, c.left);
  EXPECT_EQ(p.fold, c.fold);
}

// Margins are half the spare space, rounded down: 40 rows leave 15 spare and give top 7, 120
// columns leave 40 and give left 20, and 26x81 leaves one of each and gives 0. With 24 rows the
// screen still fits by folding, while 23 rows or 79 columns are refused.
INSTANTIATE_TEST_SUITE_P(Sizes, Place,
                         ::testing::Values(PlaceCase{"Exact80x25", 25, 80, true, 0, 0, false},
                                           PlaceCase{"Exact80x24", 24, 80, true, 0, 0, true},
                                           PlaceCase{"Wide24Rows", 24, 100, true, 0, 10, true},
                                           PlaceCase{"Large120x40", 40, 120, true, 7, 20, false},
                                           PlaceCase{"OddMarginsRoundDown", 26, 81, true, 0, 0,
                                                     false},
                                           PlaceCase{"TooNarrow", 25, 79, false, 0, 0, false},
                                           PlaceCase{"TooShort", 23, 120, false, 0, 0, false},
                                           PlaceCase{"Tiny60x20", 20, 60, false, 0, 0, false}),
                         vktest::CaseName());

// Folding drops screen row 23, so row 24 moves up to terminal row 23. The way back must skip the
// same row: terminal row 23 gives 24, never 23, and terminal row 24 is already off the terminal.
TEST(Placement, AtTwentyFourRowsTheStatusLineTakesTheLastRow) {
  const auto p = place(24, 80);
  for (int row = 0; row <= 22; ++row) EXPECT_EQ(p.terminal_row(row), row) << row;
  EXPECT_EQ(p.terminal_row(23), std::nullopt);  // the question window's bottom border
  EXPECT_EQ(p.terminal_row(24), 23);
  EXPECT_EQ(p.screen_row(23), 24);
  EXPECT_EQ(p.screen_row(24), std::nullopt);
}

// A terminal size, a cell on that terminal counted from 0, and the screen cell it should hit;
// nullopt means the press belongs to no screen cell.
struct CellCase {
  const char* name;
  int rows, cols;
  int term_row, term_col;
  std::optional<ScreenCell> expected;
};

class MouseCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(MouseCell, MapsThroughThePlacement) {
  const auto& c = GetParam();
  // The margins come off first: at 120x40, terminal cell 12, 58 less top 7 and left 20 is screen
  // cell 5, 38. A terminal that is too small maps nothing, even for a cell that lies inside it.
  EXPECT_EQ(place(c.rows, c.cols).screen_cell(c.term_row, c.term_col), c.expected);
}

// "Choice 2 or B" is screen row 5, columns 31 to 47.
INSTANTIATE_TEST_SUITE_P(
    Cells, MouseCell,
    ::testing::Values(CellCase{"ChoiceAt80x25", 25, 80, 5, 38, ScreenCell{5, 38}},
                      CellCase{"ChoiceAt80x24", 24, 80, 5, 38, ScreenCell{5, 38}},
                      CellCase{"StatusLineAt80x24", 24, 80, 23, 3, ScreenCell{24, 3}},
                      CellCase{"ChoiceAt120x40", 40, 120, 12, 58, ScreenCell{5, 38}},
                      CellCase{"LastCellAt120x40", 40, 120, 31, 99, ScreenCell{24, 79}},
                      CellCase{"LeftMargin", 40, 120, 12, 19, std::nullopt},
                      CellCase{"RightMargin", 40, 120, 12, 100, std::nullopt},
                      CellCase{"TopMargin", 40, 120, 6, 58, std::nullopt},
                      CellCase{"BottomMargin", 40, 120, 32, 58, std::nullopt},
                      CellCase{"TooSmall", 20, 60, 5, 38, std::nullopt}),
    vktest::CaseName());

TEST(SizeNotice, NamesTheSizesThenTheWayOut) {
  using Lines = std::vector<std::string>;
  // The arguments are rows then columns, but the text names columns first. The long line has 53
  // characters, so it fits in 60 columns but not in 40, where the 31-character one is used.
  EXPECT_EQ(
      vk::term::size_notice(20, 60),
      (Lines{"vekstudy needs at least 80x24; this terminal is 60x20", "Press Esc or q to quit."}));
  // Too narrow for the long line: the short one, still within the width.
  EXPECT_EQ(vk::term::size_notice(10, 40),
            (Lines{"vekstudy needs 80x24, has 40x10", "Press Esc or q to quit."}));
}

TEST(SizeNotice, OnlyEscAndQEndTheProgram) {
  for (int key : std::initializer_list<int>{0x1B, 'q', 'Q'})
    EXPECT_TRUE(vk::term::ends_behind_size_notice(key)) << key;
  // Ctrl-C as a key (0x03), Enter and the function keys must not end the program here.
  for (int key :
       std::initializer_list<int>{'n', 'g', '1', 0x0D, 0x03, vk::key::kF1, vk::key::kPgDn, 0x110})
    EXPECT_FALSE(vk::term::ends_behind_size_notice(key)) << key;
}

}  // namespace
