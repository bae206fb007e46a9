// The report of a finished exam printed after the screen is given back: a
// heading with the date, seed, pass mark and time, then one line a section.
#pragma once

#include <string>

#include "history/exam.h"

namespace vkhistory {

std::string format_exam_report(const ExamRecord& exam);

}  // namespace vkhistory
