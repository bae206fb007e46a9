// A window: outer box, border, title, colour scheme, its own text buffer with a
// view port and a write cursor, the off counter, and its form of objects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/cell.h"
#include "toolkit/object.h"
#include "toolkit/scheme.h"
#include "toolkit/target.h"
#include "toolkit/vc.h"

namespace vk {

// The objects of a window in creation order, which is also the focus order.
struct Form {
  std::vector<std::unique_ptr<Object>> objects;
  int focus = -1;        // index of the focused object, -1 for none
  bool started = false;  // objects of a form not started are neither focused nor activated

  // Form indexes are int, as the toolkit's calls pass them (-1 for none);
  // i is one of the objects.
  [[nodiscard]] Object* at(int i) const { return objects[static_cast<size_t>(i)].get(); }
  [[nodiscard]] int count() const { return static_cast<int>(objects.size()); }
};

class Window : public Target {
 public:
  Window(int top, int left, int bottom, int right, std::string_view title, uint32_t flags,
         int min_rows, int min_cols, const Border* border, const ColorScheme* scheme);
  ~Window() override;
  // The window stack, messages and objects hold windows by address.
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Window* window() override { return this; }
  [[nodiscard]] bool is_window() const override { return true; }

  int id = 0;
  int top, left, bottom, right;  // outer box, screen coordinates, inclusive
  std::string title;
  uint32_t flags;
  const Border* border;       // nullptr: no border
  const ColorScheme* scheme;  // never null
  VcFilter filter = nullptr;
  Window* parent = nullptr;
  bool is_status = false;          // the status line
  int text_row = 0, text_col = 0;  // where the status line's texts start

  // Interior, in screen coordinates, and its size.
  [[nodiscard]] int inner_top() const { return top + (border ? 1 : 0); }
  [[nodiscard]] int inner_left() const { return left + (border ? 1 : 0); }
  [[nodiscard]] int inner_rows() const { return bottom - top + 1 - (border ? 2 : 0); }
  [[nodiscard]] int inner_cols() const { return right - left + 1 - (border ? 2 : 0); }

  // The text buffer (at least the interior) with its view port and write cursor.
  int buf_rows = 0, buf_cols = 0;
  std::vector<Cell> buffer;
  // Where buffer cell (row, col) is kept; both are inside the buffer.
  [[nodiscard]] size_t cell_index(int row, int col) const {
    return static_cast<size_t>(row) * static_cast<size_t>(buf_cols) + static_cast<size_t>(col);
  }
  int port_row = 0, port_col = 0;  // buffer cell shown at the interior's top-left
  int cur_row = 0, cur_col = 0;    // write cursor
  int off_count = 0;               // while > 0 the screen keeps what it showed
  std::vector<Cell> off_snapshot;  // the outer box's cells as shown when it went off

  Form form;

  // Where the (hidden) cursor stands while the window is current, ahead of
  // its focused object: a box's text above its buttons. Buffer cell.
  std::optional<std::pair<int, int>> focus_cell;
  // The first character of the text in view (row by row), in buffer cells.
  [[nodiscard]] std::optional<std::pair<int, int>> first_text() const;

  [[nodiscard]] uint8_t text_attr() const { return scheme->attr(5); }

  // Drawing primitives for objects: buffer cells, clipped, cursor untouched.
  void put(int row, int col, uint8_t ch, uint8_t attr);
  void put_text(int row, int col, std::string_view text, uint8_t attr);

  // Text output with the cursor rules (wrap, start outside ignored, port follows).
  void say(int row, int col, std::string_view text, uint8_t attr);
  void erase(uint8_t attr);
  void move_port(int rows, int cols);

  // The screen must be composed again.
  void changed();

  [[nodiscard]] Object* focused() const { return form.focus >= 0 ? form.at(form.focus) : nullptr; }
};

}  // namespace vk
