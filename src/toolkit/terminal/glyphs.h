// Glyphs for a terminal whose locale is not UTF-8: the line-drawing set of
// the terminal where code page 437 has a box or arrow, ASCII for the rest.
#pragma once

#include <cstdint>

namespace vk::term {

struct FallbackGlyph {
  char ch = ' ';
  // ch names a character of the VT100 line-drawing set (ACS: 'q' horizontal
  // line, 'x' vertical, 'l' top left corner ...); ascii is shown where the
  // terminal has no such set.
  bool line_drawing = false;
  char ascii = ' ';
};

FallbackGlyph fallback_glyph(uint8_t byte);

}  // namespace vk::term
