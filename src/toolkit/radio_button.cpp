/*
 * Keeps a set of radio buttons exclusive through the variables bound to them rather than through
 * state of its own. Space and the mouse only send an activate message; activate() then clears the
 * other marked buttons of the group, sets its own variable and calls the handler. Drawing and the
 * empty test read the same variables, so a mark always follows the bound value.
 */
#include "toolkit/radio_button.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/vc.h"

namespace vk {

RadioButton::RadioButton(Window* window, int row_, int col_, std::string label, uint32_t flags_,
                         int16_t* var, const ColorScheme* scheme_)
    : Object(window, row_, col_, flags_, scheme_ ? scheme_ : scheme_by_id(11)),
      label_(std::move(label)),
      var_(var) {}

void RadioButton::draw() {
  const uint8_t attr = (flags & VCO_DISABLED) ? scheme->attr(3) : scheme->attr(2);
  const bool marked = var_ != nullptr && *var_ != 0;
  win->put_text(row, col, "( ) ", attr);
  win->put_text(row, col + 4, label_, attr);
  // Focus shows in the mark cell alone.
  win->put(row, col + 1, marked ? '*' : ' ', has_focus() ? scheme->attr(1) : attr);
}

bool RadioButton::key(int code) {
  if (code != ' ') return false;
  vcSendMsg(VCM_ACTIVATE, this, 0, 0, 0);
  return true;
}

void RadioButton::mouse(int msg, int r, int c) {
  const bool on_press = (flags & VCO_ON_PRESS) != 0;
  // With VCO_ON_PRESS a press or double click activates with no further test; otherwise the
  // release must fall on the button while it has the focus.
  if (on_press ? (msg == VCM_MOUSE_PRESS || msg == VCM_MOUSE_DOUBLE)
               : (msg == VCM_MOUSE_RELEASE && contains(r, c) && has_focus()))
    vcSendMsg(VCM_ACTIVATE, this, 0, 0, 0);
}

std::vector<RadioButton*> RadioButton::group() const {
  const int first = group_start(win, index_of(win, this));
  std::vector<RadioButton*> out;
  for (int i = first; i < win->form.count(); ++i) {
    // The first object may carry VCO_GROUP itself, so only a later one with the flag ends the
    // group. Objects of other kinds in between are passed over.
    if (i > first && (win->form.at(i)->flags & VCO_GROUP)) break;
    if (auto* b = dynamic_cast<RadioButton*>(win->form.at(i))) out.push_back(b);
  }
  return out;
}

bool RadioButton::empty() const {
  const auto buttons = group();
  // A button without a variable counts as unmarked.
  return std::none_of(buttons.begin(), buttons.end(),
                      [](const RadioButton* b) { return b->var_ != nullptr && *b->var_ != 0; });
}

void RadioButton::activate() {
  // Buttons of one group are exclusive; a group of one clears nothing.
  for (RadioButton* other : group()) {
    // Only buttons that were marked are cleared and redrawn.
    if (other != this && other->var_ != nullptr && *other->var_ != 0) {
      *other->var_ = 0;
      other->draw();
    }
  }
  if (var_ != nullptr) *var_ = 1;
  draw();
  // Called last, so the handler sees the group's variables already updated, and this object is not
  // touched afterwards.
  if (handler) handler(this);
}

}  // namespace vk

VCOBJ vcRadioBtn(int row, int col, std::string_view label, VcHandler fn, uint32_t flags,
                 int16_t* var) {
  VCWIN win = vcCurrentWin();
  if (win == nullptr) return nullptr;
  auto b =
      std::make_unique<vk::RadioButton>(win, row, col, std::string(label), flags, var, nullptr);
  return vk::add_object(win, std::move(b), fn, "", "");
}
