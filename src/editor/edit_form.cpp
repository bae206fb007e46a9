// The question edit form: the edit window over `record` and `Question`, with
// its Finished, Save and Clear buttons.
#include "editor/edit_form.h"

#include <cstdio>

#include "bank/bank_file.h"
#include "bank/globals.h"
#include "bank/save_guard.h"
#include "page/input_filter.h"
#include "record/bank_format.h"
#include "study/exam.h"
#include "study/key_wait.h"
#include "study/study_modes.h"

VCOBJ objSUBJNUM, objCORRECTANSWER, objQUESTIONTEXT, objCHOICE1, objCHOICE2, objCHOICE3, objCHOICE4,
    objEXPLANATION;

namespace {

// Numeric fields: a stop of their own; a 16-bit variable; the first digit
// typed after taking the focus replaces the value.
constexpr uint32_t kFieldFlags = VCO_FIELD_INT16 | VCO_FIELD_REPLACE | VCO_GROUP;
constexpr uint32_t kEditorFlags = VCO_GROUP;
constexpr int kEditorWidth = 65;
constexpr int kEditorHeight = 2;
constexpr uint32_t kButtonFlags = VCO_GROUP | VCO_ON_RELEASE;
constexpr const char* kEditorStatus = "Question text goes here..up to 498 characters";
constexpr const char* kNotSaved = " Question not saved! Check the data file. ";
constexpr const char* kChangedElsewhere = "Question changed by another program; not saved.";
constexpr const char* kNumberRange = " Question number must be 0 to 306. ";

// The six text editors in form order, each under its label (the label one
// row above the editor, one column further right).
struct TextEditor {
  int row;
  const char* label;
  char (QuestionStructure::*field)[kTextSize];
  VCOBJ* handle;
};

const TextEditor kTextEditors[] = {
    {3, "Question Text", &QuestionStructure::Question_text, &objQUESTIONTEXT},
    {6, "Choice 1 or A", &QuestionStructure::Choice1, &objCHOICE1},
    {9, "Choice 2 or B", &QuestionStructure::Choice2, &objCHOICE2},
    {12, "Choice 3 or C", &QuestionStructure::Choice3, &objCHOICE3},
    {15, "Choice 4 or D", &QuestionStructure::Choice4, &objCHOICE4},
    {18, "Explanation", &QuestionStructure::Explanation, &objEXPLANATION},
};

// The name of a subject number; blank for a number the table has no name for.
const char* subject_name(int16_t subject) {
  if (subject < 1 || subject > 4 || Subjects[subject - 1].str == nullptr) return "";
  return Subjects[subject - 1].str;
}

VCOBJ text_editor(VCWIN w, int row, char* field) {
  return vcTextEdX(w, row, 6, kEditorWidth, kEditorHeight, field, kEditorTextCapacity, kEditorFlags,
                   nullptr, kEditorStatus, "", nullptr, vcBorderFromID(0));
}

// Builds the window's contents in the order of its form. False when the
// toolkit could not create one of the objects.
bool build_edit_form(VCWIN w) {
  vcAtSay(0, 34, "Question number:");
  VCOBJ number = vcEntryFldX(w, 0, 51, &record, "999", kFieldFlags, nullptr,
                             "Enter the question number to save to", "", nullptr);

  vcAtSay(1, 33, "Subject number:");
  objSUBJNUM = vcEntryFldX(w, 1, 50, &Question.subject_number, "99", kFieldFlags, nullptr,
                           "Enter the subject number that this question applies to", "", nullptr);

  char name[26];
  std::snprintf(name, sizeof name, "%s", subject_name(Question.subject_number));
  vcWinAtSayX(w, 1, 54, name, vc.bg * vc.blue + vc.cyan, VC_DEFAULT_OUT);

  vcAtSay(0, 55, "Correct Answer:");
  objCORRECTANSWER = vcEntryFldX(w, 0, 71, &Question.answer, "9", kFieldFlags, nullptr,
                                 "Enter the correct answer number for this question", "", nullptr);

  bool editors = true;
  for (const TextEditor& e : kTextEditors) {
    vcAtSay(e.row - 1, 7, e.label);
    *e.handle = text_editor(w, e.row, Question.*e.field);
    editors = editors && *e.handle != nullptr;
  }

  VCCOLOR buttons = vcColorFromID(14);
  VCOBJ finished = vcPushBtnX(w, 0, 2, " Finished ", MainForm, kButtonFlags, nullptr,
                              "Leaves the edit question page", "", buttons);
  VCOBJ save = vcPushBtnX(w, 0, 14, " Save  ", SaveData_A, kButtonFlags, nullptr,
                          "Save this question to the data file", "", buttons);
  VCOBJ clear = vcPushBtnX(
      w, 0, 23, " Clear ", ClearWorkSheet, kButtonFlags, nullptr,
      "Clear this form to add a new question - check all entries before SAVING ", "", buttons);

  vcAtSay(21, 9, "Text boxes are limited to 499 characters including spaces");

  return number && objSUBJNUM && objCORRECTANSWER && editors && finished && save && clear;
}

// A number past the last question names a record the program never shows,
// and writing it lengthened the bank to reach it. (A negative number is left
// to the bank, which cannot position before its start.)
bool saveable_question_number() {
  return record <= maximum_question_number;
}

// A save that did not write the record must not pass for saved.
void report_save() {
  switch (last_save_outcome()) {
    case SaveOutcome::saved:
      break;
    case SaveOutcome::not_saved:
      vcUrgentMsg(kNotSaved);
      break;
    case SaveOutcome::changed_elsewhere:
      vcUrgentMsg(kChangedElsewhere);
      break;
  }
}

}  // namespace

int EditQuestion(VCOBJ obj) {
  if (exam_on()) {
    return exam_refuse("Edit the current question and save it to the data file");
  }
  // Over the whole control window: its title names the study modes instead.
  VCWIN edit = vcCreateWin(nullptr, 0, 0, 23, 79, title_with_study_modes(" Edit Test "), VCW_CURSOR,
                           0, 0, vcBorderFromID(1), vcColorFromID(4), kEditWindowId, DataInpFilter);
  // Without the whole form there is nothing to edit: leave the study
  // session as it was, its form still running.
  if (edit == nullptr) return 0;
  win = edit;
  if (!build_edit_form(edit)) {
    vcSendMsg(VCM_CLOSE, edit, 0, 0, 0);
    win = vcWinFromID(kControlWindowId);
    return 0;
  }

  // What the form loaded, to tell at Save whether another program saved it since.
  note_record_on_disk(record);

  vcStartForm(win, nullptr);
  if (obj != nullptr) vcEndForm(vcObjWin(obj));
  return 0;
}

int MainForm(VCOBJ obj) {
  // The form is not ended: whatever was typed since the last Save is dropped.
  vcSendMsg(VCM_CLOSE, vcObjWin(obj), 0, 0, 0);
  forget_noted_record();
  win = vcWinFromID(kControlWindowId);
  if (win != nullptr) vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  return 0;
}

int SaveData_A(VCOBJ obj) {
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  if (saveable_question_number()) {
    SaveData_B();
    report_save();
  } else {
    vcUrgentMsg(kNumberRange);
  }
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

int ClearWorkSheet(VCOBJ obj) {
  (void)obj;
  Question.answer = 0;
  vcEmpty(Question.Question_text, kEditorTextCapacity);
  vcEmpty(Question.Explanation, kEditorTextCapacity);
  vcEmpty(Question.Choice1, kEditorTextCapacity);
  vcEmpty(Question.Choice2, kEditorTextCapacity);
  vcEmpty(Question.Choice3, kEditorTextCapacity);
  vcEmpty(Question.Choice4, kEditorTextCapacity);

  VCWIN notice =
      vcWinOpenX(4, 10, 15, 65, "", VCW_SHADOW, 0, 0, vcBorderFromID(1), vcColorFromID(3));
  // Without the notice the user would not know a key is awaited: skip the wait.
  if (notice != nullptr) {
    vcWinAtSay(notice, 1, 10, "Worksheet Cleared - Press any key");
    vcWinAtSay(notice, 3, 9, "Then press FINISHED and then return");
    vcWinAtSay(notice, 4, 17, "by selecting EDIT DATA");
    get_a_key();
    vcWinClose(notice);
  }

  UpdateEditForm();
  return 0;
}

int UpdateEditForm() {
  vcPutFldBuf(objCORRECTANSWER, &Question.answer);
  vcPostMsg(VCM_DRAW, objCORRECTANSWER, 0, 0, 0);
  vcPostMsg(VCM_DRAW, objCHOICE2, 0, 0, 0);
  vcPostMsg(VCM_DRAW, objQUESTIONTEXT, 0, 0, 0);
  vcPostMsg(VCM_DRAW, objCHOICE1, 0, 0, 0);
  vcPostMsg(VCM_DRAW, objCHOICE3, 0, 0, 0);
  vcPostMsg(VCM_DRAW, objCHOICE4, 0, 0, 0);
  vcSendMsg(VCM_DRAW, objEXPLANATION, 0, 0, 0);
  vcWinRefresh(win);
  return 0;
}
