// One cell of the 80x25 text screen, and a whole frame of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vk {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr size_t kScreenCells = static_cast<size_t>(kScreenRows) * kScreenCols;

inline bool on_screen(int row, int col) {
  return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
}

// A code page 437 byte and a DOS attribute (background * 16 + foreground, bit 7 blink).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// What the back end shows: every cell and the text cursor.
struct Frame {
  std::array<Cell, kScreenCells> cells{};
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = false;

  // row and col are on the screen (on_screen).
  static size_t index(int row, int col) {
    return static_cast<size_t>(row) * kScreenCols + static_cast<size_t>(col);
  }
  Cell& at(int row, int col) { return cells[index(row, col)]; }
  [[nodiscard]] const Cell& at(int row, int col) const { return cells[index(row, col)]; }
  bool operator==(const Frame&) const = default;
};

}  // namespace vk
