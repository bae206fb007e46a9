/*
 * Text written to a window goes into its own cell buffer, and each change only marks the toolkit
 * dirty, so nothing here paints the screen. Objects draw through put and put_text, which clip and
 * leave the cursor alone. say instead writes at the cursor, wraps and drags the view port along.
 * The view port picks which buffer cells the interior shows.
 */
#include "toolkit/window.h"

#include <algorithm>

#include "toolkit/toolkit_state.h"

namespace vk {

Window::Window(int top_, int left_, int bottom_, int right_, std::string_view title_,
               uint32_t flags_, int min_rows, int min_cols, const Border* border_,
               const ColorScheme* scheme_)
    : top(top_),
      left(left_),
      bottom(bottom_),
      right(right_),
      title(title_),
      flags(flags_),
      border(border_),
      scheme(scheme_ ? scheme_ : scheme_by_id(1)) {
  // The 0 guards against a box thinner than its border: one bordered row gives 1 - 2 = -1, which
  // would become a huge size in the cast below.
  buf_rows = std::max({inner_rows(), min_rows, 0});
  buf_cols = std::max({inner_cols(), min_cols, 0});
  buffer.assign(static_cast<size_t>(buf_rows) * static_cast<size_t>(buf_cols),
                Cell{' ', text_attr()});
}

Window::~Window() = default;

void Window::put(int row, int col, uint8_t ch, uint8_t attr) {
  if (row < 0 || row >= buf_rows || col < 0 || col >= buf_cols) return;
  buffer[cell_index(row, col)] = Cell{ch, attr};
  changed();
}

void Window::put_text(int row, int col, std::string_view text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i)
    put(row, col + static_cast<int>(i), static_cast<uint8_t>(text[i]), attr);
}

void Window::say(int row, int col, std::string_view text, uint8_t attr) {
  if (buffer.empty()) return;
  // A start outside the buffer is ignored: the text goes on from the cursor.
  if (row >= 0 && row < buf_rows && col >= 0 && col < buf_cols) {
    cur_row = row;
    cur_col = col;
  }
  const int visible = std::max(inner_rows(), 1);
  for (char ch : text) {
    buffer[cell_index(cur_row, cur_col)] = Cell{static_cast<uint8_t>(ch), attr};
    if (++cur_col >= buf_cols) {
      cur_col = 0;
      // Past the last row the text goes on at row 0 over what is there; nothing scrolls.
      if (++cur_row >= buf_rows) cur_row = 0;
    }
    // The view port follows the cursor, off or on.
    if (cur_row >= port_row + visible) port_row = cur_row - visible + 1;
    // Needed after the wrap to row 0, which leaves the cursor above the port.
    if (cur_row < port_row) port_row = cur_row;
  }
  changed();
}

void Window::erase(uint8_t attr) {
  std::fill(buffer.begin(), buffer.end(), Cell{' ', attr});
  changed();
}

void Window::move_port(int rows, int cols) {
  // With 30 buffer rows and 10 visible the port stops at row 20, so it never shows rows beyond the
  // buffer.
  const int max_row = std::max(buf_rows - std::max(inner_rows(), 0), 0);
  const int max_col = std::max(buf_cols - std::max(inner_cols(), 0), 0);
  port_row = std::clamp(port_row + rows, 0, max_row);
  port_col = std::clamp(port_col + cols, 0, max_col);
  changed();
}

std::optional<std::pair<int, int>> Window::first_text() const {
  for (int r = port_row; r < std::min(port_row + inner_rows(), buf_rows); ++r)
    for (int c = port_col; c < std::min(port_col + inner_cols(), buf_cols); ++c) {
      const uint8_t ch = buffer[cell_index(r, c)].ch;
      if (ch != ' ' && ch != 0 && ch != 0xFF) return std::pair{r, c};
    }
  return std::nullopt;
}

void Window::changed() {
  toolkit().dirty = true;
}

}  // namespace vk
