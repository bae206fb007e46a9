// Placeholder until the control window lands.
#include "screens/control_window.h"

int vekstudy_main() { return 0; }
int MainControlForm() { return 0; }
int Get_a_Question(VCOBJ) { return 0; }
int DataInpFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}
int DataExit(VCOBJ) { return 0; }
int RedrawButtons1() { return 0; }
