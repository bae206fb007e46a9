// The searches for the next or previous question of the selected subject.
// There is no index: every probe opens the bank, reads one record and closes it.
#include "bank/search.h"

#include <cstdio>

#include "bank/bank_file.h"
#include "bank/globals.h"
#include "screens/control_window.h"

namespace {

constexpr const char* kBlankLine = "                        ";  // 24: the whole message line
constexpr const char* kNotFound = "No more questions found!";
constexpr const char* kFound = "Question     found!";

// Reads record `record` into Question; false when it could not be read whole,
// which makes it a record of no subject.
bool ProbeRecord() {
  fp = std::fopen(kBankFile, "rb");
  if (fp == nullptr) return false;
  const bool whole = read_record(fp, record, Question);
  std::fclose(fp);
  fp = nullptr;
  return whole;
}

bool ProbeMatches() {
  return ProbeRecord() && Question.subject_number == num1;
}

void ShowFound() {
  vcAtSay(6, 3, kFound);
  const int yellow_on_blue = (vc.blue * vc.bg + vc.bold) | vc.brown;
  vcAtSayNumX(win, 6, 12, &record, "999", VCN_INT16, yellow_on_blue, VC_DEFAULT_OUT);
  RedrawButtons1();
}

}  // namespace

int SearchForward() {
  vcAtSay(6, 3, kBlankLine);
  if (record >= maximum_question_number) {
    record = maximum_question_number;
    vcAtSay(6, 3, kNotFound);
    return 0;
  }
  for (;;) {
    ++record;
    if (ProbeMatches()) {
      ShowFound();
      break;
    }
    if (record == maximum_question_number) {
      vcAtSay(6, 3, kNotFound);
      break;
    }
  }
  SavedQuestionValue = record;
  return 0;
}

int SearchBackward() {
  vcAtSay(6, 3, kBlankLine);
  if (record <= 1) {
    record = 1;
    vcAtSay(6, 3, kNotFound);
    return 0;
  }
  for (;;) {
    --record;
    if (ProbeMatches()) {
      ShowFound();
      break;
    }
    if (record == 1) {
      vcAtSay(6, 3, kNotFound);
      break;
    }
  }
  SavedQuestionValue = record;
  return 0;
}
