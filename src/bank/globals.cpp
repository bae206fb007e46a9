// The program-wide state of a run, with the values a run starts from.
#include "bank/globals.h"

int16_t record = 1;
int16_t num1 = 1;
const int16_t maximum_question_number = kHighestQuestion;
int16_t SavedQuestionValue = 0;
int16_t Not_Completed = 1;
int16_t file_error = 0;
int16_t Total_questions_answered = 0;
int16_t Total_questions_correct = 0;
float Total_score = 0.0F;
int16_t button1 = 0, button2 = 0, button3 = 0, button4 = 0;
const int16_t TRUE = 1;
const int16_t FALSE = 0;
const int16_t OUTP_WIN_WIDTH = 80;
QuestionStructure Question = {};
uint32_t record_length = 0;
FILE* fp = nullptr;
FILE* qp = nullptr;
VCWIN win = nullptr;
VCWIN help = nullptr;
VCOBJ rb1_obj = nullptr, rb2_obj = nullptr, rb3_obj = nullptr, rb4_obj = nullptr;

// A subject number from 1 to 4 finds its name at index number - 1; the fifth entry has a null
// name.
VCLBOXITEM Subjects[5] = {
    {kSubjectNames[0], nullptr}, {kSubjectNames[1], nullptr}, {kSubjectNames[2], nullptr},
    {kSubjectNames[3], nullptr}, {nullptr, nullptr},
};

void clear_marks() {
  button1 = button2 = button3 = button4 = 0;
}

void reset_globals() {
  record = 1;
  num1 = 1;
  SavedQuestionValue = 0;
  Not_Completed = TRUE;
  file_error = 0;
  Total_questions_answered = 0;
  Total_questions_correct = 0;
  Total_score = 0.0F;
  clear_marks();
  Question = QuestionStructure{};
  record_length = 0;
  // No stream stays open between two calls, so these only forget a handle.
  fp = nullptr;
  qp = nullptr;
  win = nullptr;
  help = nullptr;
  rb1_obj = rb2_obj = rb3_obj = rb4_obj = nullptr;
}
