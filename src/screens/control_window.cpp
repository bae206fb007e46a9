// The control window: its form of list box, radio buttons and push buttons,
// the start-up display and the Quit handler.
#include "screens/control_window.h"

#include <string_view>

#include "bank/globals.h"
#include "editor/edit_form.h"
#include "page/action_keys.h"
#include "page/input_filter.h"
#include "page/question_page.h"
#include "screens/help_box.h"
#include "screens/info_box.h"
#include "study/exam.h"
#include "study/grading.h"
#include "study/navigation.h"
#include "study/score_panel.h"
#include "study/study_modes.h"

namespace {

// Builds the control window once and fills it with a subject list, four choice buttons and a table
// of push buttons, then shows the first question page and starts the form. The controls work
// through shared globals: the list is given num1, the radio buttons button1 to button4, and the
// page shown follows record. Whether exam_on() holds decides the window's filter, the first page
// and how quitting goes, so the exam has to be prepared before MainControlForm runs.
constexpr uint32_t kPushButtonFlags = VCO_GROUP | VCO_ON_RELEASE;
constexpr uint32_t kRadioButtonFlags = VCO_GROUP | VCO_ON_PRESS;
constexpr uint32_t kListBoxFlags = VCO_GROUP | VCO_LIST_VSCROLL;

struct PushButton {
  int row, col;
  std::string_view label;
  VcHandler handler;
  std::string_view status;
  char key = 0;  // the letter that presses it (action_keys.cpp), if any
};

// Creation order is focus order. " Quit  " stays last: it is given ID 201,
// by which the Esc filter finds it.
const PushButton kPushButtons[] = {
    {0, 31, " Reset Choice ", ResetChoice, "Resets choice..select new choice and press Get/Grade",
     'r'},
    {0, 64, " Reset Score ", ResetScore, "Press to clear the currently displayed score"},
    {7, 4, " <PREV ", GetPrevQuestion, "Get previous question searched by selection in listbox",
     'p'},
    {7, 14, " NEXT> ", GetNextQuestion, "Get next question searched by selection in listbox", 'n'},
    {9, 4, " < BOF ", GetFirstQuestion, "Move to the 1ST record of the data file"},
    {9, 14, " EOF > ", GetLastQuestion, "Move to the LAST record of the data file"},
    {9, 49, " Get/Grade Question ", Grade_Question,
     "Retrieves or Grades the currently selected question", 'g'},
    {0, 49, " Author Info ", AuthorInfo, "Information about the author of this program"},
    {9, 30, " Edit Data ", EditQuestion, "Edit the current question and save it to the data file"},
    {9, 70, " Quit  ", DataExit, "End the program"},
};

}  // namespace

int MainControlForm() {
  // A second call builds nothing: it selects the window that already carries the ID and returns,
  // so controls and key bindings are not made twice.
  if (VCWIN existing = vcWinFromID(kControlWindowId)) {
    return vcSendMsg(VCM_SELECT, existing, 0, 0, 0);
  }

  VCWIN control = vcCreateWin(nullptr, 0, 0, 11, 79, title_with_study_modes(" VEK Study Guide "), 0,
                              0, 0, vcStdBorder(), vcColorFromID(4), kControlWindowId,
                              exam_on() ? exam_control_filter : DataInpFilter);
  if (control == nullptr) vcTerror("Unable to open DataEntry.  Aborting");

  vcAtSay(0, 6, "Study Subjects");

  vcListBoxX(control, 1, 1, 23, 3, Subjects, kListBoxFlags, &num1, nullptr,
             "Select the subject to study", "DATA_ENTRY", vcColorFromID(0), vcBorderFromID(1));

  rb1_obj = vcRadioBtn(2, 30, "Choice 1 or A", nullptr, kRadioButtonFlags, &button1);
  rb2_obj = vcRadioBtn(4, 30, "Choice 2 or B", nullptr, kRadioButtonFlags, &button2);
  rb3_obj = vcRadioBtn(6, 30, "Choice 3 or C", nullptr, kRadioButtonFlags, &button3);
  rb4_obj = vcRadioBtn(8, 30, "Choice 4 or D", nullptr, kRadioButtonFlags, &button4);

  // After the loop this holds the table's final button, which both receives the Quit ID and serves
  // as the handle for the first page.
  VCOBJ last = nullptr;
  for (const PushButton& b : kPushButtons) {
    last = vcPushBtnX(control, b.row, b.col, b.label, b.handler, kPushButtonFlags, nullptr,
                      b.status, "DATA_ENTRY", nullptr);
    // Six of the ten rows leave key at 0 and get no letter; binding them would register the zero
    // character.
    if (b.key != 0) bind_action_key(b.key, last);
  }
  vcSetObjID(last, kQuitButtonId);

  vcStatOpen(24, 0, 24, 79, "", 0, 1, nullptr);
  vcSetHelpHandler(show_help_box);

  Get_a_Question(last);

  vcStartForm(control, nullptr);
  return 0;
}

// Ends the form, draws the page and starts the form again, using obj only to reach its window.
// Outside an exam, a record out of range, such as 0 or maximum_question_number + 1, draws no page
// and leaves SavedQuestionValue and Not_Completed as they were, yet the form restarts and the
// score panel is still drawn.
int Get_a_Question(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  file_error = 0;
  if (exam_on()) {
    SavedQuestionValue = record;
    Not_Completed = TRUE;
    exam_show_start(vcObjWin(obj));
  } else if (record >= 1 && record <= maximum_question_number) {
    SavedQuestionValue = record;
    Not_Completed = TRUE;
    WriteToWindow(vcObjWin(obj));
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  draw_score_panel();
  return 0;
}

// During an exam exam_quit takes over and its result is returned; VCM_QUIT is posted from here
// only when no exam is on.
int DataExit(VCOBJ obj) {
  if (exam_on()) return exam_quit(obj);
  vcPostMsg(VCM_QUIT, obj, 0, 0, 0);
  return 0;
}
