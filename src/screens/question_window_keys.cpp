#include "screens/question_window_keys.h"

#include "bank/globals.h"

namespace {

bool leaves_question_window(int code) {
  return code == vckey.nextfld || code == vckey.prevfld || code == vckey.abort;
}

}  // namespace

bool scroll_question_window(vk::Target* target, int code, bool unused_by_control) {
  int scroll_key = 0;
  if (code == kRowUpKey)
    scroll_key = vckey.up;
  else if (code == kRowDownKey)
    scroll_key = vckey.down;
  else if (unused_by_control && (code == vckey.pgup || code == vckey.pgdn))
    scroll_key = code;
  if (scroll_key == 0) return false;
  VCWIN control = vcWinFromID(kControlWindowId);
  VCWIN page = vcWinFromID(kQuestionWindowId);
  if (control == nullptr || page == nullptr || vcTargetWin(target) != control ||
      !vcFormActive(control))
    return false;
  // The question window's own key, as if it were current: it scrolls as its
  // scroll bar does, and neither the focus nor the current window moves.
  vcSendMsg(VCM_KEY, page, scroll_key, 0, 0);
  return true;
}

int question_window_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  // Esc here goes back, never to Quit: no key in this window ends the program.
  if (msg == VCM_KEY && leaves_question_window(p1 & 0xFFFF)) {
    if (VCWIN control = vcWinFromID(kControlWindowId)) vcSendMsg(VCM_SELECT, control, 0, 0, 0);
    return 0;
  }
  // The row keys of the control window work here too.
  if (msg == VCM_KEY && ((p1 & 0xFFFF) == kRowUpKey || (p1 & 0xFFFF) == kRowDownKey))
    p1 = (p1 & 0xFFFF) == kRowUpKey ? vckey.up : vckey.down;
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}
