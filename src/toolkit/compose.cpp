/*
 * Builds the screen frame by painting the windows over the base layer in list order, so later
 * windows and their shadows cover earlier ones. The frame is kept in the toolkit state and rebuilt
 * only when the dirty flag is set; a change to a window shows only once something sets that flag.
 * update_screen presents at once or, while an UpdateBatch lives, only marks the update as wanted
 * for the end of the outermost batch.
 */
#include "toolkit/compose.h"

#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/focus_cursor.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/toolkit_state.h"

namespace vk {
namespace {

constexpr uint8_t kShadowAttr = 0x08;

// Cells off the screen are dropped, so a window may hang over an edge without a write outside the
// frame.
void set(Frame& f, int r, int c, Cell cell) {
  if (on_screen(r, c)) f.at(r, c) = cell;
}

void draw_border(const Window& w, Frame& f) {
  const Border& b = *w.border;
  const uint8_t a = w.scheme->attr(1);
  const auto put = [&](int r, int c, uint8_t ch) { set(f, r, c, {ch, a}); };
  draw_box(b, w.top, w.left, w.bottom, w.right, put);

  // Title centred on the top border, never over the corners.
  const int width = w.right - w.left + 1;
  const int len = std::min<int>(static_cast<int>(w.title.size()), std::max(width - 2, 0));
  // A box 20 wide with a title of 6 starts it at left + 7, since (20 - 6) / 2 is 7.
  const int start = w.left + std::max((width - len) / 2, 1);
  for (int i = 0; i < len; ++i)
    set(f, w.top, start + i,
        {static_cast<uint8_t>(w.title[static_cast<size_t>(i)]), w.scheme->attr(3)});

  const int rows = w.inner_rows();
  if ((w.flags & VCW_VSCROLL) && rows >= 2)
    draw_bar(b, w.inner_top(), w.right, rows, w.port_row, std::max(w.buf_rows - rows, 0), put);
}

void draw_interior(const Window& w, Frame& f) {
  const Cell blank{' ', w.text_attr()};
  for (int r = 0; r < w.inner_rows(); ++r) {
    for (int c = 0; c < w.inner_cols(); ++c) {
      // The port offset turns a view cell into a buffer cell; where the view reaches past the
      // buffer, blanks are shown.
      const int br = w.port_row + r, bc = w.port_col + c;
      const bool inside = br >= 0 && br < w.buf_rows && bc >= 0 && bc < w.buf_cols;
      set(f, w.inner_top() + r, w.inner_left() + c,
          inside ? w.buffer[w.cell_index(br, bc)] : blank);
    }
  }
}

void draw_window(const Window& w, Frame& f) {
  if (w.border) draw_border(w, f);
  draw_interior(w, f);
}

// Where screen cell (r, c) of a window's outer box is kept in a box's cells
// (render_box); the cell is inside the box.
size_t box_index(const Window& w, int r, int c) {
  const size_t cols = static_cast<size_t>(w.right - w.left) + 1;
  return static_cast<size_t>(r - w.top) * cols + static_cast<size_t>(c - w.left);
}

void paint_box(const Window& w, const std::vector<Cell>& cells, Frame& f) {
  for (int r = w.top; r <= w.bottom; ++r)
    for (int c = w.left; c <= w.right; ++c) set(f, r, c, cells[box_index(w, r, c)]);
}

void shade(Frame& f, int r, int c) {
  // Only the attribute changes, so the character beneath still shows through the shadow.
  if (on_screen(r, c)) f.at(r, c).attr = kShadowAttr;
}

void draw_shadow(const Window& w, Frame& f) {
  // For rows 2 to 5 and columns 10 to 20, this shades columns 21 and 22 of rows 3 to 6, then
  // columns 12 to 20 of row 6.
  for (int r = w.top + 1; r <= w.bottom + 1; ++r) {
    shade(f, r, w.right + 1);
    shade(f, r, w.right + 2);
  }
  for (int c = w.left + 2; c <= w.right; ++c) shade(f, w.bottom + 1, c);
}

}  // namespace

std::vector<Cell> render_box(const Window& window) {
  Frame scratch{};
  draw_window(window, scratch);
  std::vector<Cell> cells(static_cast<size_t>(window.bottom - window.top + 1) *
                          static_cast<size_t>(window.right - window.left + 1));
  // Cells of the box that lie off the screen were never drawn, and keep the default Cell.
  for (int r = window.top; r <= window.bottom; ++r)
    for (int c = window.left; c <= window.right; ++c)
      if (on_screen(r, c)) cells[box_index(window, r, c)] = scratch.at(r, c);
  return cells;
}

const Frame& composed_frame() {
  Toolkit& t = toolkit();
  if (t.dirty) {
    t.frame = t.base;
    for (const auto& w : t.windows) {
      // With off_count above 0 the stored snapshot is painted instead of the live buffer. It must
      // hold the whole outer box, row by row, as box_index reads it.
      if (w->off_count > 0 && !w->off_snapshot.empty())
        paint_box(*w, w->off_snapshot, t.frame);
      else
        draw_window(*w, t.frame);
      if (w->flags & VCW_SHADOW) draw_shadow(*w, t.frame);
    }
    t.dirty = false;
  }
  // The cursor follows focus, which moves without touching any cell.
  place_cursor(t.frame);
  return t.frame;
}

void present_frame(bool force_full) {
  // This present also covers an update marked earlier, so the end of a batch does not repeat it.
  toolkit().update_wanted = false;
  const Frame& f = composed_frame();
  if (Backend* b = backend()) b->present(f, force_full);
}

void update_screen() {
  Toolkit& t = toolkit();
  if (t.batching > 0)
    t.update_wanted = true;
  else
    present_frame(false);
}

void show_now() {
  present_frame(false);
  if (Backend* b = backend()) b->flush();
}

UpdateBatch::UpdateBatch() {
  ++toolkit().batching;
}

UpdateBatch::~UpdateBatch() {
  Toolkit& t = toolkit();
  // Batches nest: an inner one only lowers the count, and the last one out presents if an update
  // is still wanted.
  if (--t.batching == 0 && t.update_wanted) present_frame(false);
}

}  // namespace vk
