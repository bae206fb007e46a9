// How far the study of a bank has got, per subject: what the history says of
// the bank's questions as they are now. A question edited since it was graded
// counts as never attempted, as it does when studying.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/bank_questions.h"
#include "history/exam.h"
#include "history/schedule.h"
#include "history/store.h"

namespace vkhistory {

struct SubjectProgress {
  int questions = 0;  // in the bank, as the section count counts them
  int attempted = 0;  // at least one attempt with the current content
  int right = 0;      // right on the latest such attempt
  int to_review = 0;  // wrong on the latest such attempt: the review set
  // Time of the latest attempt at any of the questions; none when none.
  std::optional<int64_t> last_studied;
  SubjectDueStats due{0, 0, 0, std::nullopt};

  [[nodiscard]] int unseen() const { return questions - attempted; }
};

struct ProgressReport {
  std::string bank;  // the bank's identity in the history
  int32_t today = 0;
  double retention = kDefaultRetention;
  std::array<SubjectProgress, 4> subjects{};  // subjects 1 to 4
  SubjectProgress total;                      // all four together
  std::vector<ExamRecord> exams;              // the latest, newest first
  // Why no history could be read; empty when it was read or there was none yet.
  std::optional<std::string> history_error;
};

// The report from the bank's questions and what the history holds for the
// bank (as latest_results() and memory() give them, sorted). Questions with a
// subject number outside 1 to 4 belong to no subject and are left out.
// How many of the bank's exams the report lists.
inline constexpr int kReportedExams = 10;

ProgressReport compute_progress(const std::vector<BankQuestion>& questions,
                                const std::vector<LatestResult>& latest,
                                const std::vector<QuestionMemory>& memory, int32_t today,
                                double retention);

}  // namespace vkhistory
