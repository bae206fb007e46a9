#include "toolkit/push_button.h"

#include "toolkit/form.h"
#include "toolkit/vc.h"

namespace vk {

PushButton::PushButton(Window* window, int row_, int col_, std::string label, uint32_t flags_,
                       const ColorScheme* scheme_)
    : Object(window, row_, col_, flags_, scheme_ ? scheme_ : scheme_by_id(10)),
      label_(std::move(label)) {
  id = 11;
}

std::pair<int, int> PushButton::focus_cell() const {
  const auto first = label_.find_first_not_of(' ');
  return {row, col + (first == std::string::npos ? 0 : static_cast<int>(first))};
}

void PushButton::draw() {
  win->put_text(row, col, label_, state_attr());
}

bool PushButton::key(int code) {
  if (code != vckey.retkey && code != ' ') return false;
  vcSendMsg(VCM_ACTIVATE, this, 0, 0, 0);
  return true;
}

void PushButton::mouse(int msg, int r, int c) {
  if (msg == VCM_MOUSE_PRESS || msg == VCM_MOUSE_DOUBLE) pressed_ = true;
  // The press has given the focus; the release over the button activates.
  // A button that never takes the focus answers a press that began on it.
  const bool armed = has_focus() || ((flags & VCO_NOFOCUS) && pressed_);
  const bool on_press = (flags & VCO_ON_PRESS) && !(flags & VCO_ON_RELEASE);
  if (msg == VCM_MOUSE_RELEASE) pressed_ = false;
  if (on_press ? msg == VCM_MOUSE_PRESS : msg == VCM_MOUSE_RELEASE) {
    if (contains(r, c) && armed) vcSendMsg(VCM_ACTIVATE, this, 0, 0, 0);
  }
}

void PushButton::activate() {
  // The handler may close the button's window: nothing touches this after.
  if (handler) handler(this);
}

}  // namespace vk

VCOBJ vcPushBtnX(VCWIN win, int row, int col, std::string_view label, VcHandler fn, uint32_t flags,
                 void* user, std::string_view status, std::string_view help, VCCOLOR scheme) {
  if (win == nullptr) return nullptr;
  auto b = std::make_unique<vk::PushButton>(win, row, col, std::string(label), flags, scheme);
  b->user = user;
  return vk::add_object(win, std::move(b), fn, status, help);
}
