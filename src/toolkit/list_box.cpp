/*
 * Shows a window of rows_ items starting at top_, and turns keys and mouse input into changes of
 * top_ and the highlight. Navigation keys and item clicks go through move_highlight, which scrolls
 * just far enough to keep the highlight in view. The scroll bar changes top_ alone, so the
 * highlight can be out of view until it is next moved. The bound variable is read once, at
 * construction, and written on commit.
 */
#include "toolkit/list_box.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/vc.h"

namespace vk {

ListBox::ListBox(Window* window, int row_, int col_, int item_width, int rows,
                 std::vector<std::string> items, uint32_t flags_, int16_t* var,
                 const ColorScheme* scheme_, const Border* frame)
    : Object(window, row_, col_, flags_, scheme_ ? scheme_ : scheme_by_id(18)),
      item_width_(std::max(item_width, 0)),
      rows_(std::max(rows, 1)),
      items_(std::move(items)),
      var_(var),
      frame_(frame) {
  const int n = static_cast<int>(items_.size());
  // The variable is 1-based: with 5 items, 3 gives index 2, while 0 and 9 are clamped to 0 and 4.
  // The empty list is tested first because clamp needs an upper bound not below the lower one.
  highlight_ = n == 0 || var_ == nullptr ? 0 : std::clamp(*var_ - 1, 0, n - 1);
  // Puts the highlight on the last row where it can: with 5 rows, highlight 7 gives top 3, and
  // highlight 2 gives -2, clamped to 0.
  scroll_to(highlight_ - rows_ + 1);
}

int ListBox::max_top() const {
  return std::max(static_cast<int>(items_.size()) - rows_, 0);
}

bool ListBox::has_bar() const {
  // The bar is drawn over the right side of the frame, so a box without a frame has none.
  return (flags & VCO_LIST_VSCROLL) && frame_ && rows_ >= 2;
}

void ListBox::scroll_to(int top) {
  top_ = std::clamp(top, 0, max_top());
}

// Targets out of range are clamped, so callers can pass a plain sum such as highlight plus a page.
void ListBox::move_highlight(int to) {
  const int n = static_cast<int>(items_.size());
  if (n == 0) return;
  highlight_ = std::clamp(to, 0, n - 1);
  if (highlight_ < top_) scroll_to(highlight_);
  if (highlight_ >= top_ + rows_) scroll_to(highlight_ - rows_ + 1);
}

std::pair<int, int> ListBox::focus_cell() const {
  const int r0 = row + (frame_ ? 1 : 0), c0 = col + (frame_ ? 1 : 0);
  // With no item to point at, or the highlight scrolled out of view, the answer is the first cell
  // inside the frame.
  if (items_.empty() || highlight_ < top_ || highlight_ >= top_ + rows_) return {r0, c0};
  const std::string& item = items_[static_cast<size_t>(highlight_)];
  const auto first = item.find_first_not_of(' ');
  const int offset = first == std::string::npos ? 0 : static_cast<int>(first);
  return {r0 + highlight_ - top_, c0 + std::min(offset, std::max(item_width_ - 1, 0))};
}

void ListBox::draw() {
  const bool disabled = (flags & VCO_DISABLED) != 0;
  const int r0 = row + (frame_ ? 1 : 0), c0 = col + (frame_ ? 1 : 0);
  if (frame_) {
    const uint8_t a = scheme->attr(1);
    const auto put = [&](int r, int c, uint8_t ch) { win->put(r, c, ch, a); };
    const int right = col + width() - 1;
    // The box comes before the bar, which overwrites part of its right side.
    draw_box(*frame_, row, col, row + height() - 1, right, put);
    if (has_bar()) draw_bar(*frame_, r0, right, rows_, top_, max_top(), put);
  }
  for (int i = 0; i < rows_; ++i) {
    const int item = top_ + i;
    std::string text =
        item < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(item)] : std::string();
    // Pads short items and cuts long ones, so each row fully covers what it showed before a
    // scroll.
    text.resize(static_cast<size_t>(item_width_), ' ');
    uint8_t attr = scheme->attr(3);
    if (disabled)
      attr = scheme->attr(5);
    else if (item == highlight_ && item < static_cast<int>(items_.size()))
      attr = has_focus() ? scheme->attr(4) : scheme->attr(2);
    win->put_text(r0 + i, c0, text, attr);
  }
}

// A navigation key counts as used even when the highlight cannot move, so the form does not go on
// to try it as one of its own.
bool ListBox::key(int code) {
  if (code == vckey.up)
    move_highlight(highlight_ - 1);
  else if (code == vckey.down)
    move_highlight(highlight_ + 1);
  else if (code == vckey.pgup)
    move_highlight(highlight_ - rows_);
  else if (code == vckey.pgdn)
    move_highlight(highlight_ + rows_);
  else if (code == vckey.home)
    move_highlight(0);
  else if (code == vckey.end)
    move_highlight(static_cast<int>(items_.size()) - 1);
  else
    return false;
  draw();
  return true;
}

void ListBox::mouse(int msg, int r, int c) {
  const int r0 = row + (frame_ ? 1 : 0), c0 = col + (frame_ ? 1 : 0);
  const int bar_col = col + width() - 1;
  if (msg == VCM_MOUSE_RELEASE) {
    dragging_ = false;
    return;
  }
  if (msg == VCM_MOUSE_DRAG) {
    if (dragging_) {
      // The offset is counted from the row below the up arrow, along a track without the two arrow
      // rows: with 10 rows, a pointer 4 rows down is offset 3 of 8.
      scroll_to(position_for_offset(r - r0 - 1, max_top(), rows_ - 2));
      draw();
    }
    return;
  }
  if (msg != VCM_MOUSE_PRESS && msg != VCM_MOUSE_DOUBLE) return;
  if (has_bar() && c == bar_col) {
    const BarPart part = bar_part(r - r0, rows_, top_, max_top());
    if (part == BarPart::None) return;
    if (part == BarPart::Slider)
      dragging_ = true;
    else
      scroll_to(top_ + bar_scroll(part, rows_));
    draw();
    return;
  }
  // Rows below the last item fail the size test, so a press there changes nothing.
  const int item = top_ + (r - r0);
  if (r >= r0 && r < r0 + rows_ && c >= c0 && c < c0 + item_width_ &&
      item < static_cast<int>(items_.size())) {
    move_highlight(item);
    draw();
  }
}

void ListBox::commit() {
  // An empty list leaves the variable untouched; otherwise index 0 is stored as 1.
  if (var_ != nullptr && !items_.empty()) *var_ = static_cast<int16_t>(highlight_ + 1);
}

}  // namespace vk

VCOBJ vcListBoxX(VCWIN win, int row, int col, int width, int rows, VCLBOXITEM* items,
                 uint32_t flags, int16_t* var, VcHandler fn, std::string_view status,
                 std::string_view help, VCCOLOR scheme, VCBORDER frame) {
  if (win == nullptr) return nullptr;
  std::vector<std::string> texts;
  // The array ends at an entry with a null str, and a null array gives an empty list. The strings
  // are copied, but var and frame are kept as pointers and must outlive the box's use of them.
  for (const VCLBOXITEM* it = items; it != nullptr && it->str != nullptr; ++it)
    texts.emplace_back(it->str);
  auto box = std::make_unique<vk::ListBox>(win, row, col, width, rows, std::move(texts), flags, var,
                                           scheme, frame);
  return vk::add_object(win, std::move(box), fn, status, help);
}
