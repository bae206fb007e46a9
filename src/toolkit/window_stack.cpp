// Opening, selecting and closing windows, and the window operations of the API.
#include "toolkit/window_stack.h"

#include <algorithm>

#include "toolkit/compose.h"
#include "toolkit/form.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

namespace vk {
namespace {

void lose_display_focus(Window* w) {
  if (w != nullptr && w->focused() != nullptr) w->focused()->focus_changed(false);
}

void gain_display_focus(Window* w) {
  if (w == nullptr || w->focused() == nullptr) return;
  w->focused()->focus_changed(true);
  show_status_of(w->focused());
}

}  // namespace

// Edges are inclusive, so a box of a single cell passes.
bool possible_box(int top, int left, int bottom, int right) {
  if (top < 0 || left < 0 || bottom >= kScreenRows || right >= kScreenCols) return false;
  return bottom >= top && right >= left;
}

// The back of t.windows is the top of the stack. current is switched before the old window's
// object hears that it lost focus, so code run by that call already sees the new window as
// current.
Window* open_window(std::unique_ptr<Window> window) {
  Toolkit& t = toolkit();
  Window* w = window.get();
  t.windows.push_back(std::move(window));
  Window* old = t.current;
  t.current = w;
  lose_display_focus(old);
  w->changed();
  return w;
}

// Returns -1 for a window that is not in the stack. A window that is already current is still
// raised, but its focused object gets no focus calls.
int select_window(Window* w) {
  Toolkit& t = toolkit();
  const int z = z_index(w);
  if (z < 0) return -1;
  // The owner is moved out before the erase, so the window survives and w stays valid: selecting A
  // in A, B, C gives B, C, A.
  auto held = std::move(t.windows[static_cast<size_t>(z)]);
  t.windows.erase(t.windows.begin() + z);
  t.windows.push_back(std::move(held));
  w->changed();
  if (t.current == w) return 0;
  Window* old = t.current;
  t.current = w;
  lose_display_focus(old);
  gain_display_focus(w);
  return 0;
}

int close_window(Window* w) {
  Toolkit& t = toolkit();
  const int z = z_index(w);
  if (z < 0) return -1;
  // Queued messages hold their targets by address, so those for the window or one of its objects
  // are dropped before it leaves the stack.
  std::erase_if(t.queue, [w](const Message& m) {
    return m.target == w ||
           (m.target != nullptr && m.target->object() != nullptr && m.target->object()->win == w);
  });
  // Ownership passes to t.closed instead of ending here, so w and its objects can still be used
  // below and by callers further up.
  t.closed.push_back(std::move(t.windows[static_cast<size_t>(z)]));
  t.windows.erase(t.windows.begin() + z);
  if (t.capture != nullptr && (t.capture == w || t.capture->window() == w)) t.capture = nullptr;
  if (t.bar_drag == w) t.bar_drag = nullptr;
  if (t.text_focus == w) t.text_focus = nullptr;
  if (t.status == w) t.status = nullptr;
  t.dirty = true;
  // When another window is current, closing this one moves no focus.
  if (t.current == w || t.current == nullptr) {
    t.current = nullptr;
    // Searches from the top down and passes over status lines. If only those are left, current
    // stays null, which gain_display_focus accepts.
    for (auto it = t.windows.rbegin(); it != t.windows.rend(); ++it)
      if (!(*it)->is_status) {
        t.current = it->get();
        break;
      }
    gain_display_focus(t.current);
  }
  return 0;
}

}  // namespace vk

using vk::toolkit;

VCWIN vcWinOpenX(int top, int left, int bottom, int right, std::string_view title, uint32_t flags,
                 int min_rows, int min_cols, VCBORDER border, VCCOLOR scheme) {
  if (!vk::possible_box(top, left, bottom, right)) return nullptr;
  return vk::open_window(std::make_unique<vk::Window>(top, left, bottom, right, title, flags,
                                                      min_rows, min_cols, border, scheme));
}

// Returns null for an impossible box. The id, filter and parent are set before the window enters
// the stack, so it is never current without them.
VCWIN vcCreateWin(VCWIN parent, int top, int left, int bottom, int right, std::string_view title,
                  uint32_t flags, int min_rows, int min_cols, VCBORDER border, VCCOLOR scheme,
                  int id, VcFilter filter) {
  if (!vk::possible_box(top, left, bottom, right)) return nullptr;
  auto w = std::make_unique<vk::Window>(top, left, bottom, right, title, flags, min_rows, min_cols,
                                        border, scheme);
  w->id = id;
  w->filter = filter;
  w->parent = parent;
  return vk::open_window(std::move(w));
}

// Sends a message instead of calling close_window, and the result is whatever vcSendMsg returns.
int vcWinClose(VCWIN win) {
  return vcSendMsg(VCM_CLOSE, win, 0, 0, 0);
}

// Ids need not be unique: the topmost match wins. Windows start with id 0, so asking for 0 finds
// the topmost one whose id is still 0.
VCWIN vcWinFromID(int id) {
  auto& ws = toolkit().windows;
  for (auto it = ws.rbegin(); it != ws.rend(); ++it)
    if ((*it)->id == id) return it->get();
  return nullptr;
}

// The current window goes first because it need not be the topmost. After it the stack is searched
// from the top, and within a window the object created first wins.
VCOBJ vcObjFromID(int id) {
  auto find_in = [id](VCWIN w) -> VCOBJ {
    for (const auto& o : w->form.objects)
      if (o->id == id) return o.get();
    return nullptr;
  };
  if (VCWIN cur = toolkit().current)
    if (VCOBJ o = find_in(cur)) return o;
  auto& ws = toolkit().windows;
  for (auto it = ws.rbegin(); it != ws.rend(); ++it)
    if (VCOBJ o = find_in(it->get())) return o;
  return nullptr;
}

VCWIN vcCurrentWin() {
  return toolkit().current;
}

int vcWinID(VCWIN win) {
  return win != nullptr ? win->id : 0;
}

void vcSetWinID(VCWIN win, int id) {
  if (win != nullptr) win->id = id;
}

void vcSetWinFilter(VCWIN win, VcFilter filter) {
  if (win != nullptr) win->filter = filter;
}

// A negative attr stands for the window's own text colour.
int vcWinErase(VCWIN win, int attr) {
  if (win == nullptr) return -1;
  win->erase(attr < 0 ? win->text_attr() : static_cast<uint8_t>(attr));
  if (win->off_count == 0) vcUpdateVIO();  // a visible window shows the blank at once
  return 0;
}

// Calls nest, and only the first takes the snapshot, so a second call cannot replace the picture
// from before the window went off. Two calls need two of vcWinOn.
int vcWinOff(VCWIN win) {
  if (win == nullptr) return -1;
  if (win->off_count++ == 0) win->off_snapshot = vk::render_box(*win);
  return 0;
}

// One call too many does not push the count below 0; it just redraws the window. While the count
// is still above 0 the snapshot stays and nothing is updated.
int vcWinOn(VCWIN win) {
  if (win == nullptr) return -1;
  if (win->off_count > 0) --win->off_count;
  if (win->off_count == 0) {
    win->off_snapshot.clear();
    win->changed();
    vcUpdateVIO();
  }
  return 0;
}

int vcWinMovePort(VCWIN win, int rows, int cols) {
  if (win == nullptr) return -1;
  win->move_port(rows, cols);
  return 0;
}

int vcWinPortRow(VCWIN win) {
  return win == nullptr ? 0 : win->port_row;
}

// A null window is no error here: the screen is updated all the same.
int vcWinRefresh(VCWIN win) {
  if (win != nullptr) win->changed();
  vcUpdateVIO();
  return 0;
}

void vcUpdateVIO() {
  vk::update_screen();
}

void vcShowVIO() {
  vk::show_now();
}
