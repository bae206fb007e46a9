// The run: start the toolkit, build the screen, hand over to the event loop.
#include "screens/program.h"

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/question_window_keys.h"
#include "study/exam.h"
#include "study/history_recording.h"

void open_question_window() {
  win = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
  // vcWinOpenX takes no ID; the other procedures find this window by it.
  vcSetWinID(win, kQuestionWindowId);
  // Its keys scroll it or go back to the control window.
  vcSetWinFilter(win, question_window_filter);
}

int vekstudy_main() {
  if (vcStart(0) != 0) vcTerror("%s", vcStartError());
  open_question_window();
  MainControlForm();
  vcProcessEvents();

  vcEnd();
  clrscr();
  // The terminal is restored by now, so the lines stay readable.
  exam_end_of_run(stdout);
  report_study_history(stderr);
  return 0;
}
