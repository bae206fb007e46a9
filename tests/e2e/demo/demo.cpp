// A window with two push buttons on the real terminal. It shows the last key
// code and mouse message it got, so a test can check the whole input path.
//   vkdemo          run until Quit, Esc or a signal
//   vkdemo terror   end at once with a terminal error
//   vkdemo crash    die of SIGSEGV (emergency restore)
//   vkdemo throw    die of an uncaught exception (std::terminate)
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/terminal/terminal_backend.h"
#include "toolkit/vc.h"

namespace {

constexpr int kDemoWindow = 100;
int presses = 0;
int key_code = 0;
int mouse_msg = 0, mouse_row = 0, mouse_col = 0;

void show_input(VCWIN win) {
  char text[40];
  std::snprintf(text, sizeof text, "Key 0x%03X  Mouse %4d %2d,%2d", key_code, mouse_msg, mouse_row,
                mouse_col);
  vcWinAtSay(win, 2, 2, text);
}

int press_me(VCOBJ button) {
  ++presses;
  vcWinAtSay(vcObjWin(button), 1, 2, "Pressed! " + std::to_string(presses));
  return 0;
}

int quit(VCOBJ) {
  vcPostMsg(VCM_QUIT, nullptr, 0, 0, 0);
  return 0;
}

int demo_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  VCWIN win = vcTargetWin(target);
  if (msg == VCM_KEY) {
    key_code = p1 & 0xFFFF;
    show_input(win);
    if (key_code == vckey.abort) {
      vcPostMsg(VCM_QUIT, nullptr, 0, 0, 0);
      return 0;
    }
  } else if (msg >= VCM_MOUSE_PRESS && msg <= VCM_MOUSE_DOUBLE) {
    mouse_msg = msg;
    mouse_row = p1;
    mouse_col = p2;
    show_input(win);
  }
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  vk::set_backend(make_terminal_backend());
  if (vcStart(0) != 0) vcTerror("%s", vcStartError());
  vcStatOpen(24, 0, 24, 79, "", 0, 1, vcColorFromID(3));
  VCWIN win = vcCreateWin(nullptr, 5, 10, 10, 50, " Demo ", VCW_SHADOW, 0, 0, vcStdBorder(),
                          vcColorFromID(4), kDemoWindow, demo_filter);
  if (win == nullptr || mode == "terror") vcTerror("demo window %d not made", kDemoWindow);
  vcPushBtnX(win, 0, 2, " Press me ", press_me, VCO_ON_RELEASE, nullptr, "Press the button", "",
             nullptr);
  vcPushBtnX(win, 0, 20, " Quit ", quit, VCO_ON_RELEASE, nullptr, "End the demo", "", nullptr);
  show_input(win);
  // Control bytes show as their glyphs: 0x1B is an arrow here, never an escape.
  vcWinAtSay(win, 3, 2, "Glyphs: \x1B\x18\x19\x01\x07\xB0\xDB\xFE");
  vcStartForm(win, nullptr);
  vcUpdateVIO();

  if (mode == "crash") std::raise(SIGSEGV);
  if (mode == "throw") throw std::runtime_error("demo");

  vcProcessEvents();
  vcEnd();
  return 0;
}
