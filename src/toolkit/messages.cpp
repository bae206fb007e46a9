// Sending, posting and the default handling of every message.
#include "toolkit/messages.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"
#include "toolkit/window_stack.h"

namespace vk {
namespace {

struct DeliveryDepth {
  DeliveryDepth() { ++toolkit().depth; }
  ~DeliveryDepth() { --toolkit().depth; }
  DeliveryDepth(const DeliveryDepth&) = delete;
  DeliveryDepth& operator=(const DeliveryDepth&) = delete;
};

int key_for_object(Object* obj, int code) {
  Window* w = obj->win;
  if (obj->key(code)) return 0;
  // Not used by the object: the form's own keys. The object may be gone by
  // now only if it used the key, so obj is still valid here.
  if (code == vckey.nextfld) {
    step_focus(w, +1);
  } else if (code == vckey.prevfld) {
    step_focus(w, -1);
  } else if (code == vckey.abort) {
    vcSendMsg(VCM_ABORT, w, 0, 0, 0);
  } else if (code == vckey.help) {
    if (VcHelpHandler h = toolkit().help) h(obj->help, obj);
  } else {
    return 1;
  }
  return 0;
}

int scroll_bar_mouse(Window* w, int msg, int row, int col) {
  Toolkit& t = toolkit();
  const int rows = w->inner_rows();
  const int max_port = std::max(w->buf_rows - rows, 0);
  const int rel = row - w->inner_top();
  if (msg == VCM_MOUSE_RELEASE) {
    t.bar_drag = nullptr;
    return 0;
  }
  if (msg == VCM_MOUSE_DRAG) {
    if (t.bar_drag != w) return 1;
    const int target = position_for_offset(rel - 1, max_port, rows - 2);
    w->move_port(target - w->port_row, 0);
    return 0;
  }
  if (msg != VCM_MOUSE_PRESS && msg != VCM_MOUSE_DOUBLE) return 1;
  if (col != w->right || !(w->flags & VCW_VSCROLL) || !w->border || rows < 2) return 1;
  const BarPart part = bar_part(rel, rows, w->port_row, max_port);
  if (part == BarPart::None) return 1;
  if (part == BarPart::Slider)
    t.bar_drag = w;
  else
    w->move_port(bar_scroll(part, rows), 0);
  return 0;
}

bool scrolls(const Window* w) {
  return (w->flags & VCW_VSCROLL) && w->border && w->inner_rows() >= 2;
}

// A key for a window with a scroll bar and no focused object moves its view
// port as the bar does: a row, a page, or to either end.
int scroll_bar_key(Window* w, int code) {
  if (!scrolls(w)) return 1;
  const int page = w->inner_rows();
  if (code == vckey.up)
    w->move_port(bar_scroll(BarPart::UpArrow, page), 0);
  else if (code == vckey.down)
    w->move_port(bar_scroll(BarPart::DownArrow, page), 0);
  else if (code == vckey.pgup)
    w->move_port(bar_scroll(BarPart::PageUp, page), 0);
  else if (code == vckey.pgdn)
    w->move_port(bar_scroll(BarPart::PageDown, page), 0);
  else if (code == vckey.home)
    w->move_port(-w->buf_rows, 0);
  else if (code == vckey.end)
    w->move_port(w->buf_rows, 0);
  else
    return 1;
  return 0;
}

// Screen cell to buffer cell of the window (through the view port).
std::pair<int, int> to_buffer(const Window* w, int row, int col) {
  return {row - w->inner_top() + w->port_row, col - w->inner_left() + w->port_col};
}

}  // namespace

int deliver(int msg, Target* target, int32_t p1, int32_t p2, int32_t p3) {
  if (msg == VCM_QUIT) toolkit().quit = true;
  if (target == nullptr) return 0;
  if (!is_alive(target)) return -1;
  Window* w = target->window();
  DeliveryDepth depth;
  VcFilter filter = w->filter ? w->filter : vcDefaultWinFilter;
  return filter(msg, target, p1, p2, p3);
}

bool is_mouse_message(int msg) {
  return msg >= VCM_MOUSE_PRESS && msg <= VCM_MOUSE_DOUBLE;
}

}  // namespace vk

using vk::Object;
using vk::Window;

VcTarget::VcTarget(VCWIN win) : target_(win) {}
VcTarget::VcTarget(VCOBJ obj) : target_(obj) {}

int vcSendMsg(int msg, VcTarget target, int32_t p1, int32_t p2, int32_t p3) {
  return vk::deliver(msg, target.get(), p1, p2, p3);
}

int vcPostMsg(int msg, VcTarget target, int32_t p1, int32_t p2, int32_t p3) {
  if (target.get() != nullptr && !vk::is_alive(target.get())) return -1;
  vk::toolkit().queue.push_back(vk::Message{msg, target.get(), p1, p2, p3});
  return 0;
}

VCWIN vcTargetWin(VcTarget target) {
  return target.get() != nullptr ? target.get()->window() : nullptr;
}

int vcDefaultWinFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  if (target == nullptr || !vk::is_alive(target)) return -1;
  Window* w = target->window();
  Object* obj = target->object();

  switch (msg) {
    case VCM_KEY:
      // Keys for a window without a focused object only scroll it.
      return obj ? vk::key_for_object(obj, p1 & 0xFFFF) : vk::scroll_bar_key(w, p1 & 0xFFFF);
    case VCM_ABORT:
      w->form.started = false;
      return 0;
    case VCM_COMMIT:
      if (obj) obj->commit();
      return 0;
    case VCM_STARTFORM:
      return vk::start_form(w, p1);
    case VCM_ENDFORM:
      return vk::end_form(w);
    case VCM_ACTIVATE:
      if (!obj || !w->form.started || (obj->flags & VCO_DISABLED)) return 1;
      obj->activate();
      return 0;
    case VCM_DRAW:
      if (obj) {
        obj->draw();
      } else {
        for (size_t i = 0; i < w->form.objects.size(); ++i) w->form.objects[i]->draw();
      }
      return 0;
    case VCM_FOCUS:
      return obj ? vk::focus_object(obj, p1 == 1) : 1;
    case VCM_SELECT:
      return vk::select_window(w);
    case VCM_CLOSE:
      return vk::close_window(w);
    case VCM_QUIT:
      return 0;
    case VCM_MOUSE_WHEEL:
      if (!vk::scrolls(w)) return 1;
      w->move_port(p3, 0);
      return 0;
    default:
      break;
  }
  if (vk::is_mouse_message(msg)) {
    if (obj) {
      // Objects of a form not started, and disabled ones, do not react.
      if (!w->form.started || (obj->flags & VCO_DISABLED)) return 1;
      const auto [r, c] = vk::to_buffer(w, p1, p2);
      obj->mouse(msg, r, c);
      return 0;
    }
    return vk::scroll_bar_mouse(w, msg, p1, p2);
  }
  return 1;
}
