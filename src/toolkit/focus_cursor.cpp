/*
 * Turns the current focus into a cursor position in the frame. place_cursor first tries a shown
 * typing cursor; failing that, it stores a hidden position found through a chain of fallbacks over
 * the text focus window or the user's window. Both ways map buffer cells through the view port,
 * and a cell out of view counts as no cell.
 */
#include "toolkit/focus_cursor.h"

#include <optional>
#include <utility>

#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

namespace vk {
namespace {

using BufferCell = std::pair<int, int>;

// The screen cell of a buffer cell of the window, when it is in view.
std::optional<BufferCell> on_screen_of(const Window& w, std::optional<BufferCell> cell) {
  if (!cell) return std::nullopt;
  // With port_row 5 and inner_top 3, buffer row 7 gives r = 2 and so screen row 5; buffer row 4
  // gives -1 and is out of view.
  const int r = cell->first - w.port_row, c = cell->second - w.port_col;
  if (r < 0 || r >= w.inner_rows() || c < 0 || c >= w.inner_cols()) return std::nullopt;
  return BufferCell{w.inner_top() + r, w.inner_left() + c};
}

std::optional<BufferCell> text_cell(const Window& w) {
  if (auto cell = on_screen_of(w, w.focus_cell)) return cell;
  return on_screen_of(w, w.first_text());
}

// The window the user is in: the current one, or the topmost other than the
// status line while that is current for a moment.
const Window* user_window() {
  const Toolkit& t = toolkit();
  if (t.current != nullptr && !t.current->is_status) return t.current;
  for (auto it = t.windows.rbegin(); it != t.windows.rend(); ++it)
    if (!(*it)->is_status) return it->get();
  return nullptr;
}

std::optional<BufferCell> hidden_cursor_cell() {
  const Toolkit& t = toolkit();
  // Once the text focus window passes the z_index test it alone decides: if it has no cell in view
  // the result is empty, and the user's window is not tried.
  if (t.text_focus != nullptr && z_index(t.text_focus) >= 0) return text_cell(*t.text_focus);
  const Window* w = user_window();
  if (w == nullptr) return std::nullopt;
  if (auto cell = on_screen_of(*w, w->focus_cell)) return cell;
  if (w->form.started && w->focused() != nullptr)
    if (auto cell = on_screen_of(*w, w->focused()->focus_cell())) return cell;
  return on_screen_of(*w, w->first_text());
}

}  // namespace

void place_cursor(Frame& f) {
  const Toolkit& t = toolkit();
  f.cursor_visible = false;
  const Window* w = t.current;
  // While a text focus is set, no typing cursor is shown, even for a focused field in the current
  // window.
  if (w != nullptr && (w->flags & VCW_CURSOR) && w->focused() != nullptr &&
      t.text_focus == nullptr) {
    if (const auto cell = on_screen_of(*w, w->focused()->cursor())) {
      f.cursor_row = cell->first;
      f.cursor_col = cell->second;
      f.cursor_visible = true;
      return;
    }
  }
  const auto cell = hidden_cursor_cell();
  f.cursor_row = cell ? cell->first : -1;
  f.cursor_col = cell ? cell->second : -1;
}

}  // namespace vk

// Returns the previous text focus, so that a caller can put it back later.
VCWIN vcSetTextFocus(VCWIN win) {
  vk::Toolkit& t = vk::toolkit();
  VCWIN before = t.text_focus;
  t.text_focus = win;
  return before;
}

void vcSetFocusCell(VCWIN win, int row, int col) {
  if (win == nullptr) return;
  // A negative row clears the cell, and the cursor then falls back to the focused object or the
  // first text.
  if (row < 0)
    win->focus_cell.reset();
  else
    win->focus_cell = std::pair{row, col};
}
