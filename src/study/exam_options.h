// What the command line asks of a practice exam.
#pragma once

#include <cstdint>
#include <optional>

#include "history/exam_rules.h"

struct ExamOptions {
  bool on = false;                                   // --exam
  bool resume = false;                               // --resume: the bank's latest unfinished exam
  int questions = vkhistory::kDefaultExamQuestions;  // per section
  std::optional<int64_t> time_limit_s;               // --time; none: untimed
  int pass_percent = vkhistory::kDefaultPassPercent;
};
