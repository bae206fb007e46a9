// A new exam's questions from the bank file: one pass over records 1 to 306,
// the draw over their subjects, and each drawn question's correct choice and
// record hash as the history keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/exam.h"

// The exam's questions, section by section in exam order; empty when the bank
// is missing, cannot be read through, or holds no question of any subject.
std::vector<vkhistory::ExamItem> draw_exam_questions(const std::string& bank_file, int per_section,
                                                     uint64_t seed);
