/*
 * Matches the bank's questions with the history's two lists and tallies them in one pass. The
 * counts go straight into the report, while the memories are gathered per subject and overall,
 * because the due figures need whole lists and are worked out after the loop.
 */
#include "history/progress_report.h"

#include <algorithm>

#include "record/bank_format.h"

namespace vkhistory {
namespace {

void count(SubjectProgress& progress, const LatestResult* latest) {
  ++progress.questions;
  if (latest == nullptr) return;
  ++progress.attempted;
  // Raises exactly one of the two counters, so right and to_review together equal attempted.
  ++(latest->right ? progress.right : progress.to_review);
  // With no time yet, value_or makes the first attempt compare with itself.
  progress.last_studied = std::max(progress.last_studied.value_or(latest->time), latest->time);
}

QuestionMemory question_memory(const BankQuestion& question, const QuestionMemory* entry) {
  // Without a state the question still enters the lists, and is counted there as never graded.
  if (entry == nullptr) return QuestionMemory{question.number, question.record_hash, {}, {}};
  return *entry;
}

}  // namespace

ProgressReport compute_progress(const std::vector<BankQuestion>& questions,
                                const std::vector<LatestResult>& latest,
                                const std::vector<QuestionMemory>& memory, int32_t today,
                                double retention) {
  ProgressReport report;
  report.today = today;
  report.retention = retention;
  std::array<std::vector<QuestionMemory>, 4> memories;
  std::vector<QuestionMemory> all;
  for (const BankQuestion& q : questions) {
    // Must come before the subtraction below, whose result indexes both arrays.
    if (q.subject < 1 || q.subject > static_cast<int16_t>(report.subjects.size())) continue;
    const auto s = static_cast<std::size_t>(q.subject - 1);
    const LatestResult* result = find_latest(latest, q.number, q.record_hash);
    count(report.subjects[s], result);
    count(report.total, result);
    const QuestionMemory m =
        question_memory(q, find_question_entry(memory, q.number, q.record_hash));
    memories[s].push_back(m);
    all.push_back(m);
  }
  for (std::size_t s = 0; s < report.subjects.size(); ++s) {
    report.subjects[s].due = subject_due_stats(memories[s], today, retention);
  }
  report.total.due = subject_due_stats(all, today, retention);
  return report;
}

}  // namespace vkhistory
