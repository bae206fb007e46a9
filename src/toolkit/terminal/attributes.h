// How a DOS attribute byte (background * 16 + foreground, bit 7 blink) is
// shown on a terminal, in colour and in monochrome. Pure, no curses state.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/cell.h"

namespace vk::term {

// The curses colour number of a DOS colour 0-15. The two orders differ
// (DOS 1 is blue and 4 red; curses 1 is red and 4 blue); bright DOS colours
// 8-15 give the bright curses colours 8-15.
int curses_color(int dos);

struct ColorStyle {
  int fg = 7;  // curses colour numbers
  int bg = 0;
  bool bold = false;  // bright foreground on a terminal with 8 colours
  bool blink = false;
  bool operator==(const ColorStyle&) const = default;
};

// The colours for an attribute on a terminal with `colors` colours (8 or more).
ColorStyle color_style(uint8_t attr, int colors);

struct MonoStyle {
  bool blank = false;  // nothing shows (black on black)
  bool reverse = false;
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool operator==(const MonoStyle&) const = default;
};

// An attribute the way a monochrome adapter shows it: a light (grey)
// background as reverse video, a bright foreground as bold, blue on black as
// underline, blink as blink, black on black not at all.
MonoStyle mono_style(uint8_t attr);

// The attributes a row of cells is drawn with in colour. A blank's
// foreground does not show, so a run of blanks on the same background as the
// cell drawn to its left takes that cell's attribute, and the terminal is not
// sent new colours for nothing. A run that leads into text of its own
// attribute (the blank before a title or a button label) keeps it: there the
// colours change at the run either way.
std::array<uint8_t, kScreenCols> drawn_attrs(const Cell* row);

}  // namespace vk::term
