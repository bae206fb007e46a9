/*
 * Derives an exam's results from its items: section_results counts and judges each subject, and
 * exam_passed combines those verdicts.
 */
#include "history/exam.h"

#include <algorithm>

#include "history/exam_rules.h"

namespace vkhistory {

std::vector<SectionResult> section_results(const ExamRecord& exam) {
  std::vector<SectionResult> sections;
  for (int16_t subject = 1; subject <= 4; ++subject) {
    SectionResult s{subject, 0, 0, 0, false};
    for (const ExamItem& item : exam.items) {
      if (item.subject != subject) continue;
      ++s.questions;
      if (item.right()) ++s.right;
    }
    // A subject without questions gets no entry, so it cannot fail the exam.
    if (s.questions == 0) continue;
    s.needed = pass_mark(exam.settings.pass_percent, s.questions);
    s.passed = s.right >= s.needed;
    sections.push_back(s);
  }
  return sections;
}

bool exam_passed(const std::vector<SectionResult>& sections) {
  // all_of is true for an empty list, so an exam without sections has to be ruled out first.
  return !sections.empty() && std::ranges::all_of(sections, &SectionResult::passed);
}

std::string_view exam_state_name(ExamState state) {
  switch (state) {
    case ExamState::finished:
      return "finished";
    case ExamState::abandoned:
      return "abandoned";
    case ExamState::unfinished:
      break;
  }
  // Placed after the switch so that a value outside the enum also returns a name.
  return "unfinished";
}

}  // namespace vkhistory
