// NEXT>, <PREV, < BOF and EOF >, their error pages, and the question number
// that Reset Score returns to.
#include "study/navigation.h"

#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "bank/search.h"
#include "bank/shown_record.h"
#include "page/question_page.h"
#include "study/exam.h"
#include "study/study_modes.h"

namespace {

// 31 blanks put the word in the middle of the status line.
constexpr const char* kSearching = "                               Searching...";

// The first navigation command of the run decides what Reset Score restores.
void save_first_question_value(int16_t value) {
  if (Not_Completed == TRUE) {
    SavedQuestionValue = value;
    Not_Completed = FALSE;
  }
}

// The status line shows it at once, before the first probe.
void show_searching() {
  vcStatSay(kSearching, (vc.blue * vc.bg) | vc.white | vc.bold);
}

int show_error_page(const char* line1, const char* line2) {
  // A grade given now is of the record behind the page, which the student
  // does not see: it is not one to record.
  forget_shown_record();
  win = vcWinFromID(kQuestionWindowId);
  vcWinErase(win, vc.bg * vc.black);
  vcWinAtSay(win, 2, 2, line1);
  vcWinAtSay(win, 3, 2, line2);
  win = vcWinFromID(kControlWindowId);
  return 0;
}

}  // namespace

int GetNextQuestion(VCOBJ obj) {
  // Ending the form commits the highlighted subject into num1 and keeps the
  // other controls still while the search runs.
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  file_error = 0;
  save_first_question_value(record);
  if (record > maximum_question_number) {
    NextQuestionError(vcObjWin(obj));
    RedrawButtons1();
  } else {
    show_searching();
    if (exam_on()) {
      exam_step(true, vcObjWin(obj));
    } else if (study_mode_on()) {
      step_in_study_mode(true, vcObjWin(obj));
    } else {
      SearchForward();
      WriteToWindow(vcObjWin(obj));
    }
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int GetPrevQuestion(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  file_error = 0;
  save_first_question_value(record);
  if (record >= 1) {
    show_searching();
    if (exam_on()) {
      exam_step(false, vcObjWin(obj));
    } else if (study_mode_on()) {
      step_in_study_mode(false, vcObjWin(obj));
    } else {
      SearchBackward();
      WriteToWindow(vcObjWin(obj));
    }
  } else {
    PrevQuestionError(vcObjWin(obj));
    RedrawButtons1();
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int GetFirstQuestion(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  file_error = 0;
  save_first_question_value(0);
  if (exam_on()) {
    exam_to_first(vcObjWin(obj));
  } else {
    // From 0 the backward search reads nothing and lands on question 1.
    record = 0;
    study_mode_to_start();
    SearchBackward();
    WriteToWindow(vcObjWin(obj));
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int GetLastQuestion(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  file_error = 0;
  save_first_question_value(maximum_question_number);
  if (exam_on()) {
    exam_to_last(vcObjWin(obj));
  } else {
    record = maximum_question_number;
    study_mode_to_end();
    SearchForward();
    WriteToWindow(vcObjWin(obj));
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int NextQuestionError(VCWIN) {
  return show_error_page("Can't move forward any further...press the PREV key to continue.",
                         "Or you may select a different catagory to study.");
}

int PrevQuestionError(VCWIN) {
  show_error_page("Can't move back any further...press any key to continue.",
                  "Returning to Question 1...Press \"Get/Grade Question\"");
  record = 1;
  return 0;
}

void show_none_left(bool forward, VCWIN control) {
  show_not_found();
  if (forward) {
    NextQuestionError(control);
  } else {
    PrevQuestionError(control);
  }
  RedrawButtons1();
}
