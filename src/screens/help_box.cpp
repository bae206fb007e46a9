// The help box of F1: the keys and mouse actions of the control window, in
// the style of the information box, shown until a key or a mouse press.
#include "screens/help_box.h"

#include <string>

#include "bank/globals.h"
#include "study/grading.h"
#include "study/key_wait.h"
#include "study/study_modes.h"

namespace {

// Interior 10 rows by 60 columns, centred on the 80x25 screen.
constexpr int kTop = 6, kLeft = 9, kBottom = 17, kRight = 70;

struct KeyLine {
  const char* keys;
  const char* action;
};

const KeyLine kKeyLines[] = {
    {"Tab, Shift-Tab", "next, previous control"},
    {"Up, Down, PgUp, PgDn", "move in the subject list"},
    {"Space", "mark the focused choice"},
    {"Enter", "press the focused button"},
    {"Mouse click", "click a subject, choice or button"},
    {"Esc", "quit the program"},
    {"F1", "this help"},
};

}  // namespace

int show_help_box(std::string_view, VCOBJ focused) {
  // The lines describe the control window only; elsewhere F1 stays quiet.
  if (vcWinID(vcObjWin(focused)) != kControlWindowId) {
    return 0;
  }
  VCWIN box = vcWinOpenX(kTop, kLeft, kBottom, kRight, " Keys ", VCW_SHADOW, 0, 0,
                         vcBorderFromID(1), vcColorFromID(2));
  if (box == nullptr) return 0;

  const int keys = (vc.bg * vc.cyan + vc.bold) | vc.white;
  const int prompt = (vc.bg * vc.cyan + vc.bold) | vc.brown;
  int row = 0;
  for (const KeyLine& line : kKeyLines) {
    vcAtSayX(row, 1, line.keys, keys, VC_DEFAULT_OUT, 0);
    vcAtSay(row, 23, line.action);
    ++row;
  }
  const std::string mode = study_mode_description();
  if (!mode.empty()) {
    vcAtSayX(8, 1, "Study mode", keys, VC_DEFAULT_OUT, 0);
    vcAtSay(8, 23, mode);
  }
  vcAtSayX(9, 9, "Press any key or click the mouse to close.", prompt, VC_DEFAULT_OUT, 0);

  get_a_key();
  vcWinClose(box);
  return 0;
}
