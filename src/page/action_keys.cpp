#include "page/action_keys.h"

#include <cctype>

#include "bank/globals.h"
#include "page/page_state.h"

namespace {

VCOBJ control_for(int code) {
  if (code < 0 || code > 0x7F) return nullptr;
  const int c = std::tolower(code);
  switch (c) {
    case '1':
    case 'a':
      return rb1_obj;
    case '2':
    case 'b':
      return rb2_obj;
    case '3':
    case 'c':
      return rb3_obj;
    case '4':
    case 'd':
      return rb4_obj;
    default:
      break;
  }
  for (const ActionKeyBinding& b : page_state().action_keys)
    if (b.key == c) return b.button;
  return nullptr;
}

}  // namespace

void bind_action_key(char key, VCOBJ button) {
  for (ActionKeyBinding& b : page_state().action_keys)
    if (b.key == key) b.button = button;
}

bool action_key(vk::Target* target, int code) {
  VCWIN control = vcWinFromID(kControlWindowId);
  // Only for the control window's own objects with its form running: not in
  // the editor (same filter), not while a handler has ended the form.
  if (control == nullptr || vcTargetWin(target) != control || !vcFormActive(control)) return false;
  VCOBJ obj = control_for(code);
  if (obj == nullptr || vcObjWin(obj) != control) return false;
  // What a click does: the press focuses (asking the focused object), then the
  // control acts. Queued, like Esc's press of Quit.
  vcPostMsg(VCM_FOCUS, obj, 0, 0, 0);
  vcPostMsg(VCM_ACTIVATE, obj, 0, 0, 0);
  return true;
}
