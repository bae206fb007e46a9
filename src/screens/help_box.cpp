// The help box of F1: the keys and mouse actions of the control window, in
// the style of the information box, shown until a key or a mouse press.
#include "screens/help_box.h"

#include <iterator>
#include <span>
#include <string>

#include "bank/globals.h"
#include "study/exam_session.h"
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

// As many rows while the exam is sat, and in its review.
const KeyLine kExamKeyLines[] = {
    {"Subject list", "the section to work on"},
    {"N, P", "next, previous exam question"},
    {"< BOF, EOF >", "first, last exam question"},
    {"1-4 or A-D, R", "mark that choice; clear the marks"},
    {"G", "answer with the marked choices"},
    {"F", "flag the question, or unflag it"},
    {"PgUp, PgDn", "elsewhere: scroll the question a page"},
    {"Ctrl-P, Ctrl-N", "scroll the question a row up, down"},
    {"Tab, Shift-Tab", "next, previous control"},
    {"Esc", "finish the exam (asks first)"},
    {"F1", "this help"},
};
const KeyLine kReviewKeyLines[] = {
    {"Subject list", "the section to look at"},
    {"N, P", "next, previous question to look at"},
    {"< BOF, EOF >", "first, last of them"},
    {"", "(the wrong and unanswered ones only)"},
    {"G", "the correction and the explanation"},
    {"PgUp, PgDn", "elsewhere: scroll the question a page"},
    {"Ctrl-P, Ctrl-N", "scroll the question a row up, down"},
    {"Tab, Shift-Tab", "next, previous control"},
    {"Mouse click, wheel", "click a control; scroll the question"},
    {"Esc", "end the program"},
    {"F1", "this help"},
};
static_assert(std::size(kExamKeyLines) == std::size(kKeyLines) &&
              std::size(kReviewKeyLines) == std::size(kKeyLines));

}  // namespace

int show_help_box(std::string_view, VCOBJ focused) {
  // The lines describe the control window only; elsewhere F1 stays quiet.
  if (vcWinID(vcObjWin(focused)) != kControlWindowId) {
    return 0;
  }
  // A study mode on takes one more row, below the keys.
  const std::string mode = exam_sitting()     ? "practice exam"
                           : exam_reviewing() ? "review of the practice exam"
                                              : study_mode_description();
  const int mode_rows = mode.empty() ? 0 : 1;
  VCWIN box = vcWinOpenX(kTop, kLeft, kBottom + mode_rows, kRight, " Keys ", VCW_SHADOW, 0, 0,
                         vcBorderFromID(1), vcColorFromID(2));
  if (box == nullptr) return 0;

  const int keys = (vc.bg * vc.cyan + vc.bold) | vc.white;
  const int prompt = (vc.bg * vc.cyan + vc.bold) | vc.brown;
  int row = 0;
  const std::span<const KeyLine> lines = exam_sitting()     ? std::span(kExamKeyLines)
                                         : exam_reviewing() ? std::span(kReviewKeyLines)
                                                            : std::span(kKeyLines);
  for (const KeyLine& line : lines) {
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
