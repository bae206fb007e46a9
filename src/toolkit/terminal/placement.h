// Where the 80x25 screen sits on a terminal of any size: centred on a larger
// one, with the status line folded onto row 23 at exactly 24 rows, and the
// way back from a terminal cell to a screen cell for the mouse. Pure: the
// terminal's size in, positions out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vk::term {

// The fewest rows and columns the screen can be shown in.
inline constexpr int kMinRows = 24;
inline constexpr int kMinCols = 80;

struct ScreenCell {
  int row = 0;
  int col = 0;
  bool operator==(const ScreenCell&) const = default;
};

struct Placement {
  int rows = 0, cols = 0;  // the terminal's size
  bool fits = false;       // at least 80x24
  int top = 0, left = 0;   // terminal cell of screen cell (0, 0)
  // Exactly 24 rows: screen row 24 (the status line) is shown on terminal row
  // 23, in place of screen row 23 (the question window's bottom border).
  bool fold = false;

  // The terminal row that shows a screen row; nullopt for the row given up.
  [[nodiscard]] std::optional<int> terminal_row(int screen_row) const;
  // The screen row a terminal row shows; nullopt in the margin.
  [[nodiscard]] std::optional<int> screen_row(int terminal_row) const;
  // The screen cell under a terminal cell; nullopt in the margin.
  [[nodiscard]] std::optional<ScreenCell> screen_cell(int terminal_row, int terminal_col) const;
};

Placement place(int rows, int cols);

// The notice shown while the terminal is too small, line by line, each
// within `cols` where it can be: the size needed and the size there is, then
// the way out.
std::vector<std::string> size_notice(int rows, int cols);
// True for the keys that end the program behind the notice (Esc, q): the
// screen cannot be seen, so every other key is dropped.
bool ends_behind_size_notice(int key);

}  // namespace vk::term
