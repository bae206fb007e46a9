// What a run is asked to do on its command line. A new option is a field here
// and one line in add_options (screens/command_line.cpp).
#pragma once

#include <string>

#include "study/exam_options.h"
#include "study/study_modes.h"

struct RunOptions {
  std::string bank;         // the BANK operand; empty: kBankFile in the current directory
  bool bank_given = false;  // BANK was named (then it must be there and readable)
  bool stats = false;       // --stats: print the study progress of the bank, no screen
  bool json = false;        // --json: that report as JSON
  StudyModes modes;         // --review, --shuffle, --seed, --due, --retention, --new
  bool no_history = false;  // --no-history: grades are not recorded
  ExamOptions exam;         // --exam, --resume, --questions, --time, --pass (--seed as above)
};
