/*
 * Builds the report as one string: a heading from the exam's settings and times, a row for each
 * entry of section_results, and a closing row of totals.
 */
#include "history/exam_report.h"

#include <cstdio>
#include <ctime>

#include "history/exam_rules.h"
#include "history/local_day.h"
#include "record/bank_format.h"

namespace vkhistory {
namespace {

// The widths 19, 5, 9 and 6 match the column heading in format_exam_report; change both together.
// needed is text so that the totals row can leave it blank.
std::string row(const char* name, int right, int questions, const std::string& needed,
                const char* result) {
  char text[128];
  std::snprintf(text, sizeof text, "%-19s%5d %9d %6s %s\n", name, right, questions, needed.c_str(),
                result);
  return text;
}

const char* verdict(bool passed) {
  return passed ? "passed" : "not passed";
}

}  // namespace

std::string format_exam_report(const ExamRecord& exam) {
  // Whole seconds, rounded down: 59,999 ms shows as 0:59.
  const int64_t used = exam.time_used_ms / 1000;
  std::string time = clock_text(used);
  if (exam.settings.time_limit_s) time += " of " + clock_text(*exam.settings.time_limit_s);
  std::string out = "Exam of " + local_minute_text(exam.started) + ", seed " +
                    std::to_string(exam.settings.seed) + ", pass mark " +
                    std::to_string(exam.settings.pass_percent) + "%, time " + time + "\n";
  out += "Section            Right Questions Needed Result\n";
  const std::vector<SectionResult> sections = section_results(exam);
  int right = 0, questions = 0;
  for (const SectionResult& s : sections) {
    out += row(std::string(plain_subject_name(s.subject)).c_str(), s.right, s.questions,
               std::to_string(s.needed), verdict(s.passed));
    right += s.right;
    questions += s.questions;
  }
  // No needed count here: the exam is passed section by section, so a high total does not make up
  // for a failed section.
  out += row("All sections", right, questions, "", verdict(exam_passed(sections)));
  return out;
}

}  // namespace vkhistory
