// Colour schemes and borders.
#pragma once

#include <array>
#include <cstdint>

namespace vk {

// Attributes a1 to a8 of a scheme, for colour and for monochrome screens.
// attr(n) gives the one for the mode the toolkit runs in (Toolkit::monochrome).
struct ColorScheme {
  int id = 0;
  std::array<uint8_t, 8> color{};
  std::array<uint8_t, 8> mono{};
  [[nodiscard]] uint8_t attr(int n) const;  // n is 1 to 8
};

// Scheme by ID (1, 2, 3, 4, 10, 11, 14, 17, 18); nullptr for any other ID.
const ColorScheme* scheme_by_id(int id);

// A frame drawn with code page 437 characters, with its scroll bar glyphs.
struct Border {
  int id = 1;
  uint8_t horizontal = 0xC4, vertical = 0xB3;
  uint8_t top_left = 0xDA, top_right = 0xBF, bottom_left = 0xC0, bottom_right = 0xD9;
  uint8_t track = 0xB0, slider = 0xFE, arrow_up = 0x18, arrow_down = 0x19;
};

// The border's box with corners (top, left) and (bottom, right); put(row, col, ch)
// writes one cell. The corners come last, so they win in a box one row or column wide.
template <class Put>
void draw_box(const Border& b, int top, int left, int bottom, int right, Put put) {
  for (int c = left + 1; c < right; ++c) {
    put(top, c, b.horizontal);
    put(bottom, c, b.horizontal);
  }
  for (int r = top + 1; r < bottom; ++r) {
    put(r, left, b.vertical);
    put(r, right, b.vertical);
  }
  put(top, left, b.top_left);
  put(top, right, b.top_right);
  put(bottom, left, b.bottom_left);
  put(bottom, right, b.bottom_right);
}

}  // namespace vk
