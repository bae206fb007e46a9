// The progress report as a person reads it: a table of the subjects' counts,
// one of their reviews, and a bar per subject of its right, attempted and
// unseen questions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/progress_report.h"

namespace vkhistory {

// The width of a subject's bar, in characters.
inline constexpr int kProgressBarWidth = 60;

// Bars of block characters only on a terminal whose locale speaks UTF-8 (the
// locale's character set as nl_langinfo(CODESET) names it); else plain ASCII,
// which any terminal, file or pipe shows alike.
bool use_block_characters(bool output_is_terminal, std::string_view codeset);

// The bar of `width` characters: right, attempted but not right, unseen, each
// part in proportion to the subject's questions and never hidden by rounding
// when it is not zero. Block characters or #, = and .; empty without questions.
std::string progress_bar(const SubjectProgress& progress, int width, bool block_characters);

// Local calendar date of a day (see local_day.h) as YYYY-MM-DD.
std::string day_text(int32_t day);

// The table of the latest exams: the start, right of questions per section
// ("-" for a section left out), and passed, not passed, unfinished or abandoned.
std::string format_exams_text(const std::vector<ExamRecord>& exams);

// The whole report, times in the local time zone.
std::string format_progress_text(const ProgressReport& report, bool block_characters);

}  // namespace vkhistory
