#include "bank/redraw_buttons.h"

#include "bank/globals.h"

int RedrawButtons1() {
  // Queued, so the buttons show their variables once the running handler is done.
  vcPostMsg(VCM_DRAW, rb1_obj, 0, 0, 0);
  vcPostMsg(VCM_DRAW, rb2_obj, 0, 0, 0);
  vcPostMsg(VCM_DRAW, rb3_obj, 0, 0, 0);
  vcPostMsg(VCM_DRAW, rb4_obj, 0, 0, 0);
  vcWinRefresh(win);
  return 0;
}
