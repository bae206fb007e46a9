/*
 * Splits a DOS attribute byte into foreground, background and blink, and maps them to what a
 * colour or monochrome terminal can show. For colour rows it also evens out the attributes of
 * blanks, working left to right on what it has already decided.
 */
#include "toolkit/terminal/attributes.h"

namespace vk::term {

int curses_color(int dos) {
  // DOS order: black blue green cyan red magenta brown white.
  static constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // DOS 12 (bright red): 12 & 7 = 4 gives curses 1, plus 8 is 9.
  return kBase[dos & 7] + (dos & 8);
}

ColorStyle color_style(uint8_t attr, int colors) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  ColorStyle style;
  style.bg = curses_color(bg);
  style.blink = (attr & 0x80) != 0;
  if (colors >= 16) {
    style.fg = curses_color(fg);
  } else {
    // With 8 colours, 0x1E (foreground 14) becomes curses 3 with bold; with 16 it is 11.
    style.fg = curses_color(fg & 7);
    style.bold = (fg & 8) != 0;
  }
  return style;
}

MonoStyle mono_style(uint8_t attr) {
  const int fg = attr & 0x07;
  const int bg = (attr >> 4) & 0x07;
  MonoStyle style;
  style.blink = (attr & 0x80) != 0;
  if (fg == 0 && bg == 0) {
    style.blank = true;
    style.blink = false;
    return style;
  }
  style.reverse = bg == 7;
  style.bold = (attr & 0x08) != 0;
  style.underline = !style.reverse && fg == 1;
  return style;
}

std::array<uint8_t, kScreenCols> drawn_attrs(const Cell* row) {
  // Code page 437 draws NUL and 0xFF as blanks, like the space.
  const auto blank = [](uint8_t ch) { return ch == ' ' || ch == 0x00 || ch == 0xFF; };
  std::array<uint8_t, kScreenCols> out{};
  size_t col = 0;
  while (col < out.size()) {
    const Cell cell = row[col];
    // Column 0 has no left neighbour, so this test must come first to keep out[col - 1] in range.
    if (col == 0 || !blank(cell.ch) || (cell.attr & 0x70) != (out[col - 1] & 0x70)) {
      out[col] = cell.attr;
      ++col;
      continue;
    }
    size_t end = col;
    while (end < out.size() && blank(row[end].ch) && row[end].attr == cell.attr) ++end;
    const bool leads_in = end < out.size() && row[end].attr == cell.attr;
    // Safe to index since col is at least 1 here; a run reaching the row's end takes its left
    // neighbour's attribute.
    const uint8_t attr = leads_in ? cell.attr : out[col - 1];
    for (; col < end; ++col) out[col] = attr;
  }
  return out;
}

}  // namespace vk::term
