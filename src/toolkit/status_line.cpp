// The status line: a borderless window whose one row shows status texts.
#include "toolkit/compose.h"
#include "toolkit/form.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"
#include "toolkit/window_stack.h"

VCWIN vcStatOpen(int top, int left, int bottom, int right, std::string_view title, int text_row,
                 int text_col, VCCOLOR scheme) {
  if (!vk::possible_box(top, left, bottom, right)) return nullptr;
  auto w = std::make_unique<vk::Window>(top, left, bottom, right, title, 0, 0, 0, nullptr,
                                        scheme ? scheme : vk::scheme_by_id(3));
  w->is_status = true;
  w->text_row = text_row;
  w->text_col = text_col;
  vk::Window* win = vk::open_window(std::move(w));
  vk::toolkit().status = win;
  return win;
}

namespace vk {

bool set_status_text(std::string_view text, int attr) {
  Window* w = toolkit().status;
  if (w == nullptr) return false;
  const uint8_t blank = w->text_attr();
  for (int c = 0; c < w->buf_cols; ++c) w->put(w->text_row, c, ' ', blank);
  w->put_text(w->text_row, w->text_col, text, attr < 0 ? blank : static_cast<uint8_t>(attr));
  return true;
}

}  // namespace vk

int vcStatSay(std::string_view text, int attr) {
  if (!vk::set_status_text(text, attr)) return -1;
  // On the terminal at once: a long search writes its notice before it starts.
  vk::show_now();
  return 0;
}
