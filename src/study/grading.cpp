// Get/Grade Question, Reset Choice and Reset Score: grading the marked
// choices and keeping the tally of the run.
#include "study/grading.h"

#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "bank/search.h"
#include "bank/shown_record.h"
#include "page/question_page.h"
#include "study/exam.h"
#include "study/history_recording.h"
#include "study/key_wait.h"
#include "study/score_panel.h"

namespace {

struct ChoiceTexts {
  const char* selected;
  const char* praise;
  const char* correction;
};

const ChoiceTexts kChoiceTexts[4] = {
    {"Choice 1 selected", "Correct! Good Job!", "Sorry! Number one is incorrect."},
    {"Choice 2 selected", "Thats it! Great going!", "No, thats not quite right."},
    {"Choice 3 selected", "You got this one right!", "Number 3 is wrong. Try again."},
    {"Choice 4 selected", "Very good! You're correct!", "I'm afraid number 4 is the wrong choice."},
};

bool marked(int n) {
  const int16_t marks[4] = {button1, button2, button3, button4};
  return marks[n - 1] != 0;
}

// The division is done in extended precision and only then rounded to the float.
float percentage(int16_t correct, int16_t answered) {
  return static_cast<float>(static_cast<long double>(correct) / static_cast<long double>(answered) *
                            static_cast<long double>(100.0F));
}

// The grade is of the record shown, as read for its page, not of what the
// bank holds now; a grade behind an error page is of no question shown. Its
// result goes to the terminal before the store is opened or written. The
// review's grades (`reviewing`) are not recorded.
void record_shown_grade(bool reviewing) {
  if (reviewing) return;
  const std::optional<ShownRecord> graded = graded_record();
  if (!graded || !grade_is_recorded(graded->number)) return;
  vcShowVIO();
  record_grade(*graded, {button1 != 0, button2 != 0, button3 != 0, button4 != 0});
}

// The result written in the question window comes into view.
void show_result() {
  vcWinMovePort(win, -14, 0);
  vcWinOn(win);
  vcUpdateVIO();
}

// At a key, the question's explanation in place of the result.
void show_explanation_at_key() {
  vcWinAtSayX(win, 2, 35, "Press space bar to see explanation.",
              (vc.bg * vc.black + vc.bold) | vc.blue, VC_DEFAULT_OUT);
  get_a_key();
  vcWinErase(win, -1);
  vcWinAtSayX(win, 1, 2, field_text(Question.Explanation), (vc.bg * vc.black + vc.bold) | vc.cyan,
              VC_DEFAULT_OUT);
}

// At a key, the page again, unmarked.
void restore_page_at_key() {
  get_a_key();
  vcWinErase(win, -1);
  clear_marks();
  RedrawButtons1();
  PrintQuestion();
}

}  // namespace

int Grade_Question(VCOBJ obj) {
  // While the exam is sat nothing is told; afterwards its answers are graded
  // for the review, leaving the tally and the history as the exam left them.
  if (exam_sitting() || (exam_reviewing() && exam_session().shown < 0)) {
    return exam_record_answer(obj);
  }
  const bool reviewing = exam_reviewing();
  bool unanswered = false;
  if (reviewing) unanswered = !exam_review_marks();
  int16_t AnswerISwrong = FALSE;
  const int green = (vc.bg * vc.black) | vc.green;
  const int red = (vc.bg * vc.black) | vc.red;

  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  win = vcWinFromID(kQuestionWindowId);

  if (file_error != 0) {
    // The page on display was not read: there is nothing to grade.
    vcWinErase(win, -1);
    clear_marks();
    RedrawButtons1();
  } else if (reviewing && unanswered) {
    vcWinAtSayX(win, 1, 16, "Not answered.", red, VC_DEFAULT_OUT);
    show_result();
    show_explanation_at_key();
    restore_page_at_key();
  } else if (button1 == 0 && button2 == 0 && button3 == 0 && button4 == 0) {
    PrintQuestion();
    RedrawButtons1();
  } else {
    // The texts of one position are written over each other, nothing erased
    // between them: the last one written wins, the tail of a longer one stays.
    for (int n = 1; n <= 4; ++n) {
      if (marked(n)) vcWinAtSay(win, 1, 16, kChoiceTexts[n - 1].selected);
    }
    for (int n = 1; n <= 4; ++n) {
      if (marked(n) && Question.answer == n) {
        if (!reviewing) {
          ++Total_questions_answered;
          ++Total_questions_correct;
        }
        vcWinAtSayX(win, 1, 35, kChoiceTexts[n - 1].praise, green, VC_DEFAULT_OUT);
      }
    }
    for (int n = 1; n <= 4; ++n) {
      if (marked(n) && Question.answer != n) {
        AnswerISwrong = TRUE;
        if (!reviewing) ++Total_questions_answered;
        vcWinAtSayX(win, 1, 35, kChoiceTexts[n - 1].correction, red, VC_DEFAULT_OUT);
      }
    }
    if (Total_questions_correct != 0) {
      Total_score = percentage(Total_questions_correct, Total_questions_answered);
    }
    draw_score_panel();

    show_result();
    record_shown_grade(reviewing);
    if (AnswerISwrong == TRUE) show_explanation_at_key();
    restore_page_at_key();
  }

  win = vcWinFromID(kControlWindowId);
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int ResetChoice(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  clear_marks();
  RedrawButtons1();
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int ResetScore(VCOBJ obj) {
  if (exam_on()) return exam_refuse("Press to clear the currently displayed score");
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  Total_questions_answered = 0;
  Total_questions_correct = 0;
  Total_score = 0.0F;
  draw_score_panel();
  clear_marks();
  RedrawButtons1();
  // The page stays; the restored number counts from the next page or command.
  record = SavedQuestionValue;
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}
