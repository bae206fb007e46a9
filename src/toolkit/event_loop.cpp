// The event loop, the key wait, and turning back-end input into messages.
#include "toolkit/backend.h"
#include "toolkit/compose.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

namespace vk {
namespace {

int mouse_message(Event::Type type) {
  switch (type) {
    case Event::Type::Press:
      return VCM_MOUSE_PRESS;
    case Event::Type::Release:
      return VCM_MOUSE_RELEASE;
    case Event::Type::Drag:
      return VCM_MOUSE_DRAG;
    case Event::Type::Move:
      return VCM_MOUSE_MOVE;
    case Event::Type::DoubleClick:
      return VCM_MOUSE_DOUBLE;
    default:
      return 0;
  }
}

// Where a key goes: the focused object of the current window while its
// form is started, else the current window.
Target* key_target() {
  Window* w = toolkit().current;
  if (w == nullptr) return nullptr;
  if (w->form.started && w->focused() != nullptr) return w->focused();
  return w;
}

// The topmost window whose outer box holds the cell; the status line never
// takes the mouse.
Window* window_at(int row, int col) {
  auto& ws = toolkit().windows;
  for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
    Window* w = it->get();
    if (!w->is_status && row >= w->top && row <= w->bottom && col >= w->left && col <= w->right)
      return w;
  }
  return nullptr;
}

Object* object_at(Window* w, int row, int col) {
  const int r = row - w->inner_top(), c = col - w->inner_left();
  if (r < 0 || r >= w->inner_rows() || c < 0 || c >= w->inner_cols()) return nullptr;
  const int br = r + w->port_row, bc = c + w->port_col;
  auto& objs = w->form.objects;
  for (auto it = objs.rbegin(); it != objs.rend(); ++it)
    if ((*it)->contains(br, bc)) return it->get();
  return nullptr;
}

// Rows one notch of the wheel scrolls, as is usual for text.
constexpr int kWheelRows = 3;

// The wheel scrolls what lies under the pointer whichever window is current.
void dispatch_wheel(int row, int col, int direction) {
  if (Window* w = window_at(row, col))
    deliver(VCM_MOUSE_WHEEL, w, row, col, direction * kWheelRows);
}

void dispatch_mouse(int msg, int row, int col) {
  Toolkit& t = toolkit();
  const bool press = msg == VCM_MOUSE_PRESS || msg == VCM_MOUSE_DOUBLE;
  // Drags and the release belong to whatever the press began on, wherever
  // the pointer is by then.
  if ((msg == VCM_MOUSE_DRAG || msg == VCM_MOUSE_RELEASE) && t.capture != nullptr &&
      is_alive(t.capture)) {
    Target* target = t.capture;
    if (msg == VCM_MOUSE_RELEASE) t.capture = nullptr;
    deliver(msg, target, row, col, 0);
    return;
  }
  Window* w = window_at(row, col);
  if (w == nullptr) {
    if (msg == VCM_MOUSE_RELEASE) t.capture = nullptr;
    return;
  }
  if (press && t.current != w) {
    deliver(VCM_SELECT, w, 0, 0, 0);
    if (!is_alive(w)) return;
  }
  Object* obj = object_at(w, row, col);
  if (obj != nullptr && press && obj->can_focus() && w->form.started && w->focused() != obj) {
    deliver(VCM_FOCUS, obj, 0, 0, 0);
    if (!is_alive(obj)) return;
  }
  Target* target = obj ? static_cast<Target*>(obj) : w;
  if (press) t.capture = target;
  deliver(msg, target, row, col, 0);
  if (msg == VCM_MOUSE_RELEASE) t.capture = nullptr;
}

// The message a back-end event stands for. Redraw and Terminate are dealt
// with here and stand for none; a mouse message carries the screen cell.
std::optional<Message> to_message(const Event& e) {
  switch (e.type) {
    case Event::Type::Key:
      return Message{VCM_KEY, key_target(), e.key, 0, 0};
    case Event::Type::Redraw:
      present_frame(true);
      return std::nullopt;
    case Event::Type::Terminate:
      toolkit().terminated = true;
      return std::nullopt;
    case Event::Type::Deadline:
      return std::nullopt;  // the waits call the handler themselves
    case Event::Type::WheelUp:
    case Event::Type::WheelDown:
      return Message{VCM_MOUSE_WHEEL, nullptr, e.row, e.col,
                     e.type == Event::Type::WheelUp ? -1 : 1};
    default:
      return Message{mouse_message(e.type), nullptr, e.row, e.col, 0};
  }
}

std::optional<Event> next_event() {
  present_frame(false);
  Backend* b = backend();
  if (b == nullptr) return std::nullopt;
  Toolkit& t = toolkit();
  if (!t.deadline) return b->wait_event();
  if (std::chrono::steady_clock::now() >= *t.deadline) return Event{Event::Type::Deadline};
  return b->wait_event_until(*t.deadline);
}

// The deadline's handler, once per deadline set; its result, or 0 when no
// deadline was set (a late or stray Deadline event).
int pass_deadline(bool in_key_wait) {
  Toolkit& t = toolkit();
  if (!t.deadline || t.on_deadline == nullptr) return 0;
  const VcDeadlineHandler handler = t.on_deadline;
  t.deadline.reset();
  t.on_deadline = nullptr;
  return handler(in_key_wait);
}

}  // namespace

}  // namespace vk

using vk::toolkit;

int vcProcessEvents() {
  vk::Toolkit& t = toolkit();
  t.quit = false;
  const vk::UpdateBatch batch;  // one present per input event, before the next wait
  while (!t.terminated) {
    vk::free_closed_windows();
    while (!t.queue.empty()) {
      const vk::Message m = t.queue.front();
      t.queue.pop_front();
      vk::deliver(m.msg, m.target, m.p1, m.p2, m.p3);
      if (t.quit || t.terminated) {
        t.quit = false;
        return 0;
      }
    }
    const auto e = vk::next_event();
    if (!e) return 0;
    if (e->type == vk::Event::Type::Deadline) {
      vk::pass_deadline(false);
      continue;
    }
    if (const auto m = vk::to_message(*e)) {
      if (m->msg == VCM_MOUSE_WHEEL)
        vk::dispatch_wheel(m->p1, m->p2, m->p3);
      else if (m->msg != VCM_KEY)
        vk::dispatch_mouse(m->msg, m->p1, m->p2);
      else if (m->target != nullptr)
        vk::deliver(m->msg, m->target, m->p1, m->p2, m->p3);
    }
    if (t.quit) {
      t.quit = false;
      return 0;
    }
  }
  return 0;
}

void vcSetDeadline(int milliseconds, VcDeadlineHandler handler) {
  vk::Toolkit& t = toolkit();
  t.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  t.on_deadline = handler;
}

void vcClearDeadline() {
  toolkit().deadline.reset();
  toolkit().on_deadline = nullptr;
}

int vcGetOne(VCMSG* buffer) {
  vk::Toolkit& t = toolkit();
  while (!t.terminated) {
    std::optional<vk::Message> m;
    if (!t.queue.empty()) {
      m = t.queue.front();
      t.queue.pop_front();
      // Only keys, mouse messages and quit end the wait; the rest is dropped.
      if (m->msg != VCM_KEY && m->msg != VCM_QUIT && !vk::is_mouse_message(m->msg)) continue;
    } else {
      const auto e = vk::next_event();
      if (!e) break;
      if (e->type == vk::Event::Type::Deadline) {
        if (vk::pass_deadline(true) != 0) break;
        continue;
      }
      m = vk::to_message(*e);
      // The wheel neither ends a wait nor acts during one.
      if (!m || m->msg == VCM_MOUSE_WHEEL) continue;
    }
    if (buffer) *buffer = VCMSG{m->msg, m->target, m->p1, m->p2, m->p3};
    if (m->msg == VCM_KEY) return m->p1 & 0xFFFF;
    return m->msg == VCM_QUIT ? 0 : m->msg;
  }
  if (buffer) *buffer = VCMSG{};
  return 0;
}
