#include "page/question_scroll.h"

#include "bank/globals.h"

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
