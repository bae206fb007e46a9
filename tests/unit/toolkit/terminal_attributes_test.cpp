// DOS attributes on a colour terminal and on a monochrome one.
#include <curses.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/case_name.h"
#include "toolkit/terminal/attributes.h"

namespace {

using vk::term::color_style;
using vk::term::ColorStyle;
using vk::term::curses_color;
using vk::term::mono_style;
using vk::term::MonoStyle;

TEST(CursesColor, MapsTheDosOrder) {
  const int expected[16] = {COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
                            COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
                            COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
                            COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(curses_color(dos), expected[dos]) << dos;
}

TEST(ColorStyle, BrightForegroundsBrightOn16ColoursBoldOn8) {
  // 0x1B: bright cyan on blue; 0x4F: bright white on red; 0x9E: blinking yellow on blue.
  EXPECT_EQ(color_style(0x1B, 256), (ColorStyle{COLOR_CYAN + 8, COLOR_BLUE, false, false}));
  EXPECT_EQ(color_style(0x1B, 8), (ColorStyle{COLOR_CYAN, COLOR_BLUE, true, false}));
  EXPECT_EQ(color_style(0x4F, 16), (ColorStyle{COLOR_WHITE + 8, COLOR_RED, false, false}));
  EXPECT_EQ(color_style(0x9E, 16), (ColorStyle{COLOR_YELLOW + 8, COLOR_BLUE, false, true}));
  EXPECT_EQ(color_style(0x07, 8), (ColorStyle{COLOR_WHITE, COLOR_BLACK, false, false}));
  EXPECT_EQ(color_style(0x08, 8), (ColorStyle{COLOR_BLACK, COLOR_BLACK, true, false}));
}

struct MonoCase {
  uint8_t attr;
  MonoStyle expected;
};

void PrintTo(const MonoCase& c, std::ostream* os) {
  *os << "attribute 0x" << std::hex << +c.attr;
}

class MonoStyleTable : public ::testing::TestWithParam<MonoCase> {};

TEST_P(MonoStyleTable, ShowsAsAMonochromeAdapterDoes) {
  const auto& c = GetParam();
  const MonoStyle got = mono_style(c.attr);
  EXPECT_EQ(got.blank, c.expected.blank);
  EXPECT_EQ(got.reverse, c.expected.reverse);
  EXPECT_EQ(got.bold, c.expected.bold);
  EXPECT_EQ(got.underline, c.expected.underline);
  EXPECT_EQ(got.blink, c.expected.blink);
}

//                    blank  reverse bold   underline blink
constexpr MonoStyle kNormal{false, false, false, false, false};
constexpr MonoStyle kBold{false, false, true, false, false};
constexpr MonoStyle kReverse{false, true, false, false, false};
constexpr MonoStyle kBlank{true, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Table, MonoStyleTable,
    ::testing::Values(MonoCase{0x07, kNormal}, MonoCase{0x0F, kBold}, MonoCase{0x70, kReverse},
                      MonoCase{0x7F, {false, true, true, false, false}}, MonoCase{0x00, kBlank},
                      MonoCase{0x08, kBlank}, MonoCase{0x88, kBlank},
                      MonoCase{0x87, {false, false, false, false, true}},
                      MonoCase{0x01, {false, false, false, true, false}},
                      MonoCase{0x09, {false, false, true, true, false}}, MonoCase{0x71, kReverse},
                      // Colour attributes the program sets itself, seen without colour.
                      MonoCase{0x1E, kBold}, MonoCase{0x3F, kBold}, MonoCase{0x02, kNormal},
                      MonoCase{0x4F, kBold}, MonoCase{0x17, kNormal}, MonoCase{0x1B, kBold}));

// A row written as text: each character with the attribute of the letter
// under it in `attrs` ('a' 0x1B, 'b' 0x17, 'c' 0x1F, 'd' 0x30), the rest blank in 0x1B.
struct DrawnCase {
  const char* name;
  const char* text;
  const char* attrs;
  const char* drawn;  // the attribute letters each cell is drawn with
};

class DrawnAttrs : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnAttrs, BlanksTakeTheirLeftNeighboursColoursWhereThatSavesAChange) {
  const auto& c = GetParam();
  const auto code = [](char letter) -> uint8_t {
    switch (letter) {
      case 'b':
        return 0x17;
      case 'c':
        return 0x1F;
      case 'd':
        return 0x30;
      default:
        return 0x1B;
    }
  };
  vk::Cell row[vk::kScreenCols];
  const std::string text = c.text, attrs = c.attrs;
  for (size_t i = 0; i < text.size(); ++i)
    row[i] = vk::Cell{static_cast<uint8_t>(text[i]), code(attrs[i])};
  for (size_t i = text.size(); i < vk::kScreenCols; ++i) row[i] = vk::Cell{' ', 0x1B};
  const auto drawn = vk::term::drawn_attrs(row);
  const std::string expected = c.drawn;
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(drawn[i], code(expected[i])) << "column " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawnAttrs,
    ::testing::Values(
        // Blanks in another foreground between two texts of one: one colour throughout.
        DrawnCase{"GapBetweenLikeTexts", "ab   cd", "aabbbaa", "aaaaaaa"},
        // A blank leading into text of its own colours keeps them (a title).
        DrawnCase{"BlankBeforeATitle", "a Title a", "accccccca", "accccccca"},
        // Another background shows: blanks there keep their own colours.
        DrawnCase{"OtherBackground", "ab  b", "addda", "addda"},
        // 0xFF is a blank too; the first column has no neighbour.
        DrawnCase{"FFIsBlankFirstColumnKept", " x\xff", "bab", "baa"},
        DrawnCase{"TextIsNeverChanged", "abc", "bcb", "bcb"}),
    vktest::CaseName());

}  // namespace
