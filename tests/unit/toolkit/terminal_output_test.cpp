// What a present sends: the damaged range of each row, and the glyphs used
// where the locale is not UTF-8.
#include <gtest/gtest.h>

#include <optional>

#include "toolkit/terminal/frame_diff.h"
#include "toolkit/terminal/glyphs.h"

namespace {

using vk::Frame;
using vk::term::ColumnRange;
using vk::term::fallback_glyph;
using vk::term::row_damage;

TEST(RowDamage, SpansFirstToLastChangedCellOfTheRow) {
  Frame before, after;
  EXPECT_EQ(row_damage(before, after, 0), std::nullopt);

  after.at(3, 10).ch = 'x';
  EXPECT_EQ(row_damage(before, after, 3), (ColumnRange{10, 10}));
  EXPECT_EQ(row_damage(before, after, 2), std::nullopt);

  after.at(3, 79).attr = 0x1B;  // an attribute alone is a change
  after.at(3, 0).ch = 'y';
  EXPECT_EQ(row_damage(before, after, 3), (ColumnRange{0, 79}));

  // The cursor is not part of any row.
  after = before;
  after.cursor_visible = true;
  after.cursor_row = 4;
  EXPECT_EQ(row_damage(before, after, 4), std::nullopt);
}

TEST(FallbackGlyph, BoxesUseLineDrawingAndTheRestAscii) {
  struct Case {
    uint8_t byte;
    char ch;
    bool line_drawing;
  };
  const Case cases[] = {
      {0xDA, 'l', true}, {0xC4, 'q', true},  {0xBF, 'k', true},  {0xB3, 'x', true},
      {0xC0, 'm', true}, {0xD9, 'j', true},  {0xC5, 'n', true},  {0xC9, 'l', true},
      {0xCD, 'q', true}, {0xBA, 'x', true},  {0xBC, 'j', true},  {0xB0, 'a', true},
      {0x1B, ',', true}, {0x18, '-', true},  {0x19, '.', true},  {'A', 'A', false},
      {' ', ' ', false}, {0x00, ' ', false}, {0x82, 'e', false}, {0xA5, 'N', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << +c.byte);
    const auto g = fallback_glyph(c.byte);
    EXPECT_EQ(g.ch, c.ch);
    EXPECT_EQ(g.line_drawing, c.line_drawing);
  }
}

TEST(FallbackGlyph, EveryByteHasAPrintableAsciiFace) {
  // Nothing of a bank text may reach an ASCII terminal as a control byte.
  for (int b = 0; b < 256; ++b) {
    const auto g = fallback_glyph(static_cast<uint8_t>(b));
    EXPECT_GE(g.ascii, 0x20) << b;
    EXPECT_LT(g.ascii, 0x7F) << b;
    if (!g.line_drawing) {
      EXPECT_EQ(g.ch, g.ascii) << b;
    }
  }
}

}  // namespace
