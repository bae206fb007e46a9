/*
 * Works out from memory states which questions are due and how well they are remembered. The day's
 * list and the summary both screen each state through known_state() first, so a state the model
 * could not have made counts as no grade in either.
 */
#include "history/schedule.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vkhistory {

int32_t due_day(const MemoryState& state, double retention) {
  return state.day + interval_days(state.stability, retention);
}

double retrievability_on(const MemoryState& state, int32_t day) {
  // In 64 bits: a day far from the state's cannot overflow the difference.
  const int64_t elapsed = std::max<int64_t>(int64_t{day} - state.day, 0);
  return retrievability(static_cast<double>(elapsed), state.stability);
}

namespace {

// The state the schedule goes by: none for one the model could not have made.
const MemoryState* known_state(const QuestionMemory& q) {
  // Points into q, so the result is valid only as long as the question itself.
  return q.state && is_model_state(*q.state) ? &*q.state : nullptr;
}

}  // namespace

std::vector<int16_t> due_order(const std::vector<QuestionMemory>& questions, int32_t today,
                               double retention, int new_limit) {
  // Retrievability with the bank position, so that equal ones keep bank order.
  std::vector<std::pair<double, std::size_t>> due;
  int first_graded_today = 0;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const QuestionMemory& q = questions[i];
    // Questions begun earlier today use up the limit: 10 with 3 begun leaves 7. An empty first_day
    // never equals today.
    if (q.first_day == today) ++first_graded_today;
    const MemoryState* state = known_state(q);
    if (state != nullptr && due_day(*state, retention) <= today)
      due.emplace_back(retrievability_on(*state, today), i);
  }
  // Pairs compare by retrievability first, then by position.
  std::sort(due.begin(), due.end());

  std::vector<int16_t> order;
  order.reserve(due.size());
  for (const auto& [r, i] : due) order.push_back(questions[i].number);
  int new_left = new_limit - first_graded_today;
  for (const QuestionMemory& q : questions) {
    // Can be negative from the start, when more questions were begun today than the limit allows.
    if (new_left <= 0) break;
    if (known_state(q) != nullptr) continue;
    order.push_back(q.number);
    --new_left;
  }
  return order;
}

SubjectDueStats subject_due_stats(const std::vector<QuestionMemory>& questions, int32_t today,
                                  double retention) {
  SubjectDueStats stats{0, 0, 0, std::nullopt};
  double sum = 0;
  int graded = 0;
  for (const QuestionMemory& q : questions) {
    const MemoryState* state = known_state(q);
    if (state == nullptr) {
      ++stats.never_graded;
      continue;
    }
    const int32_t due = due_day(*state, retention);
    if (due <= today) ++stats.due_today;
    // Widened so that adding the week cannot overflow. On day 100 a due day of 107 counts and 108
    // does not.
    if (due <= int64_t{today} + 7) ++stats.due_within_7_days;
    sum += retrievability_on(*state, today);
    ++graded;
  }
  // Without graded questions the mean stays empty, which also avoids dividing by zero.
  if (graded > 0) stats.mean_retrievability_percent = 100 * sum / graded;
  return stats;
}

}  // namespace vkhistory
