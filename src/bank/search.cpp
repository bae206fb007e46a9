// The searches for the next or previous question of the selected subject.
// There is no index: every probe opens the bank, reads one record and closes it.
#include "bank/search.h"

#include <cstdio>

#include "bank/bank_open.h"
#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "record/bank_format.h"

namespace {

constexpr const char* kNotFound = "No more questions found!";
constexpr const char* kFound = "Question     found!";

// Reads record `record` into Question; false when it could not be read whole,
// which makes it a record of no subject.
bool probe_record() {
  fp = open_bank("rb");
  if (fp == nullptr) return false;
  const bool whole = read_record(fp, record, Question, &record_length);
  std::fclose(fp);
  fp = nullptr;
  return whole;
}

bool probe_matches() {
  return probe_record() && Question.subject_number == num1;
}

}  // namespace

void show_found() {
  vcAtSay(kSearchLineRow, kSearchLineCol, kFound);
  const int yellow_on_blue = (vc.blue * vc.bg + vc.bold) | vc.brown;
  vcAtSayNumX(win, kSearchLineRow, 12, &record, "999", VCN_INT16, yellow_on_blue, VC_DEFAULT_OUT);
  RedrawButtons1();
}

void show_not_found() {
  vcAtSay(kSearchLineRow, kSearchLineCol, kNotFound);
}

int SearchForward() {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  if (record >= maximum_question_number) {
    record = maximum_question_number;
    show_not_found();
    return 0;
  }
  for (;;) {
    ++record;
    if (probe_matches()) {
      show_found();
      break;
    }
    if (record == maximum_question_number) {
      show_not_found();
      break;
    }
  }
  SavedQuestionValue = record;
  return 0;
}

int SearchBackward() {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  if (record <= 1) {
    record = 1;
    show_not_found();
    return 0;
  }
  for (;;) {
    --record;
    if (probe_matches()) {
      show_found();
      break;
    }
    if (record == 1) {
      show_not_found();
      break;
    }
  }
  SavedQuestionValue = record;
  return 0;
}
