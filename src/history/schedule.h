// Which of a subject's questions to study today, and in which order, from
// their memory states: the due list of spaced repetition and its summary.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "history/fsrs.h"
#include "history/question_memory.h"

namespace vkhistory {

// Questions never graded before that one day brings in, per subject.
inline constexpr int kDefaultNewLimit = 10;

// The day a graded question falls due: the day of its latest grade plus its
// interval at the retention.
int32_t due_day(const MemoryState& state, double retention);

// Chance of recall on day; a day before the latest grade counts as that day.
double retrievability_on(const MemoryState& state, int32_t day);

// The questions to visit today, from the subject's questions in bank order
// (a state the model could not have made counts as never graded):
// first those due (due day today or earlier), lowest retrievability today
// first and ties in bank order; then never-graded ones in bank order, as many
// as new_limit less the questions first graded today. Empty when none is left.
std::vector<int16_t> due_order(const std::vector<QuestionMemory>& questions, int32_t today,
                               double retention, int new_limit);

struct SubjectDueStats {
  int due_today = 0;          // due day today or earlier (overdue ones included)
  int due_within_7_days = 0;  // due day at most a week from today, today's included
  int never_graded = 0;
  // Mean retrievability today of the graded questions, 0 to 100; none when
  // no question has been graded.
  std::optional<double> mean_retrievability_percent;
};

SubjectDueStats subject_due_stats(const std::vector<QuestionMemory>& questions, int32_t today,
                                  double retention);

}  // namespace vkhistory
