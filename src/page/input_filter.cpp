#include "page/input_filter.h"

#include "bank/globals.h"
#include "page/action_keys.h"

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
  // Letters and digits that stand for a control press it.
  if (msg == VCM_KEY && action_key(target, p1 & 0xFFFF)) return 0;
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}
