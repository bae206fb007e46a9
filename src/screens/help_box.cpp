// The help box of F1: the keys and mouse actions of the control window, in
// the style of the information box, shown until a key or a mouse press.
#include "screens/help_box.h"

#include <string>

#include "bank/globals.h"
#include "study/grading.h"
#include "study/key_wait.h"
#include "study/study_modes.h"

namespace {

// Interior 12 rows by 60 columns, below the control window's title.
constexpr int kTop = 6, kLeft = 9, kBottom = 19, kRight = 70;

struct KeyLine {
  const char* keys;
  const char* action;
};

// Eleven lines fill the rows above the prompt.
const KeyLine kKeyLines[] = {
    {"Tab, Shift-Tab", "next, previous control"},
    {"Up, Down, PgUp, PgDn", "move in the subject list"},
    {"PgUp, PgDn", "elsewhere: scroll the question a page"},
    {"Ctrl-P, Ctrl-N", "scroll the question a row up, down"},
    {"Space, Enter", "mark the choice, press the button"},
    {"1-4 or A-D", "mark that choice"},
    {"N, P", "NEXT>, <PREV"},
    {"G, R", "Get/Grade Question, Reset Choice"},
    {"Mouse click, wheel", "click a control; scroll the question"},
    {"Esc", "quit the program"},
    {"F1", "this help"},
};

}  // namespace

int show_help_box(std::string_view, VCOBJ focused) {
  // The lines describe the control window only; elsewhere F1 stays quiet.
  if (vcWinID(vcObjWin(focused)) != kControlWindowId) {
    return 0;
  }
  // A study mode on takes one more row, below the keys.
  const std::string mode = study_mode_description();
  const int mode_rows = mode.empty() ? 0 : 1;
  VCWIN box = vcWinOpenX(kTop, kLeft, kBottom + mode_rows, kRight, " Keys ", VCW_SHADOW, 0, 0,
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
  if (!mode.empty()) {
    vcAtSayX(row, 1, "Study mode", keys, VC_DEFAULT_OUT, 0);
    vcAtSay(row, 23, mode);
    ++row;
  }
  vcAtSayX(row, 9, "Press any key or click the mouse to close.", prompt, VC_DEFAULT_OUT, 0);

  get_a_key();
  vcWinClose(box);
  return 0;
}
