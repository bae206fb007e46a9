#include "page/input_filter.h"

#include "bank/globals.h"
#include "page/action_keys.h"
#include "page/question_scroll.h"

int DataInpFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  // Esc presses Quit instead of aborting the form.
  if (msg == VCM_KEY && (p1 & 0xFFFF) == vckey.abort) {
    VCOBJ quit = vcObjFromID(kQuitButtonId);
    if (quit != nullptr) {
      vcPostMsg(VCM_FOCUS, quit, 1, 0, 0);
      vcPostMsg(VCM_ACTIVATE, quit, 0, 0, 0);
    }
    return 0;
  }
  if (msg != VCM_KEY) return vcDefaultWinFilter(msg, target, p1, p2, p3);
  const int code = p1 & 0xFFFF;
  // Letters and digits that stand for a control press it.
  if (action_key(target, code)) return 0;
  if (scroll_question_window(target, code, false)) return 0;
  const int result = vcDefaultWinFilter(msg, target, p1, p2, p3);
  // PgUp and PgDn page the question when the focused control has no use for them.
  if (result != 0 && scroll_question_window(target, code, true)) return 0;
  return result;
}
