#include "screens/question_window_keys.h"

#include "bank/globals.h"
#include "study/exam.h"

namespace {

bool leaves_question_window(int code) {
  return code == vckey.nextfld || code == vckey.prevfld || code == vckey.abort;
}

}  // namespace

int question_window_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  // The exam's status-line notice lasts until the next key or click, here too.
  if (msg == VCM_KEY || msg == VCM_MOUSE_PRESS) exam_key_or_click();
  // Esc here goes back, never to Quit: no key in this window ends the program.
  if (msg == VCM_KEY && leaves_question_window(p1 & 0xFFFF)) {
    if (VCWIN control = vcWinFromID(kControlWindowId)) vcSendMsg(VCM_SELECT, control, 0, 0, 0);
    return 0;
  }
  // The exam's F flags the page being read here, as from the control window.
  if (msg == VCM_KEY && exam_sitting() && ((p1 & 0xFFFF) == 'f' || (p1 & 0xFFFF) == 'F')) {
    exam_toggle_flag();
    return 0;
  }
  // The row keys of the control window work here too.
  if (msg == VCM_KEY && ((p1 & 0xFFFF) == kRowUpKey || (p1 & 0xFFFF) == kRowDownKey))
    p1 = (p1 & 0xFFFF) == kRowUpKey ? vckey.up : vckey.down;
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}
