// The program-wide state of a run, declared once (definitions in globals.cpp).
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/bank_format.h"
#include "record/record.h"
#include "toolkit/vc.h"

extern int16_t record;                         // current question number, starts at 1
extern int16_t num1;                           // selected subject, 1 to 4
extern const int16_t maximum_question_number;  // 306
extern int16_t SavedQuestionValue;             // what Reset Score makes current again
extern int16_t Not_Completed;                  // TRUE until the first navigation command
extern int16_t file_error;                     // result of the last page read: 0 or -1
extern int16_t Total_questions_answered;
extern int16_t Total_questions_correct;
extern float Total_score;
extern int16_t button1, button2, button3, button4;  // marks of the four choices
extern const int16_t TRUE;
extern const int16_t FALSE;
extern const int16_t OUTP_WIN_WIDTH;  // 80
extern QuestionStructure Question;    // the current question
extern uint32_t record_length;        // byte offset last positioned to
extern FILE* fp;                      // bank stream of ReadData, SaveData_B, the searches
extern FILE* qp;                      // bank stream of the section count
extern VCWIN win;                     // where the program's output goes now
extern VCWIN help;                    // the information box while it is open
extern VCOBJ rb1_obj, rb2_obj, rb3_obj, rb4_obj;  // the four choice radio buttons
extern VCLBOXITEM Subjects[5];

// The IDs by which the procedures find the program's windows (vcWinFromID)
// and the Quit button (vcObjFromID).
inline constexpr int kControlWindowId = 101;
inline constexpr int kQuestionWindowId = 102;
inline constexpr int kEditWindowId = 103;
inline constexpr int kQuitButtonId = 201;

// Unmarks the four choices (the radio buttons show it once redrawn).
void clear_marks();

// Puts every global back to its initial value (a fresh run in the same process).
void reset_globals();
