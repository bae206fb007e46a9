/*
 * Works out the placement for one terminal size, then maps rows and cells through it in both
 * directions. The mappings rely on the fits, fold, top and left that place() set, so a new size
 * needs a new Placement.
 */
#include "toolkit/terminal/placement.h"

#include "toolkit/cell.h"

namespace vk::term {

Placement place(int rows, int cols) {
  Placement p;
  p.rows = rows;
  p.cols = cols;
  p.fits = rows >= kMinRows && cols >= kMinCols;
  if (!p.fits) return p;
  p.fold = rows < kScreenRows;
  p.top = p.fold ? 0 : (rows - kScreenRows) / 2;
  // An odd remainder goes to the right: 83 columns leave 1 blank on the left and 2 on the right.
  p.left = (cols - kScreenCols) / 2;
  return p;
}

std::optional<int> Placement::terminal_row(int screen_row) const {
  if (!fits || screen_row < 0 || screen_row >= kScreenRows) return std::nullopt;
  if (fold && screen_row == kScreenRows - 2) return std::nullopt;
  if (fold && screen_row == kScreenRows - 1) return kScreenRows - 2;
  return top + screen_row;
}

std::optional<int> Placement::screen_row(int terminal_row) const {
  if (!fits) return std::nullopt;
  const int row = terminal_row - top;
  // Folded, terminal rows 0 to 23 count, so row 24 is already margin.
  if (row < 0 || row >= (fold ? kScreenRows - 1 : kScreenRows)) return std::nullopt;
  if (fold && row == kScreenRows - 2) return kScreenRows - 1;
  return row;
}

std::optional<ScreenCell> Placement::screen_cell(int terminal_row, int terminal_col) const {
  const auto row = screen_row(terminal_row);
  const int col = terminal_col - left;
  if (!row || col < 0 || col >= kScreenCols) return std::nullopt;
  return ScreenCell{*row, col};
}

std::vector<std::string> size_notice(int rows, int cols) {
  const std::string needed = std::to_string(kMinCols) + "x" + std::to_string(kMinRows);
  const std::string there = std::to_string(cols) + "x" + std::to_string(rows);
  std::string sizes = "vekstudy needs at least " + needed + "; this terminal is " + there;
  // At 50x20 the long line takes 53 characters, so the 31-character one replaces it; below 31
  // columns even that is too wide.
  if (static_cast<int>(sizes.size()) > cols) sizes = "vekstudy needs " + needed + ", has " + there;
  return {sizes, "Press Esc or q to quit."};
}

bool ends_behind_size_notice(int key) {
  return key == 0x1B || key == 'q' || key == 'Q';
}

}  // namespace vk::term
