// The practice exams in the history database: begun with their drawn
// questions, each answer and flag written as it is given, finished with the
// grades of all its questions in one transaction, read back to resume and
// for the progress report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/exam.h"
#include "history/result.h"
#include "history/store.h"

namespace vkhistory {

// Stores a new exam for `bank` (exam.id is set), keeping the bank's
// unfinished ones as abandoned.
Result<void> begin_exam(HistoryStore& store, const std::string& bank, ExamRecord& exam);

// The answer (none: unanswered) and flag of the question at `position` in
// exam order, with the time used so far.
Result<void> save_exam_item(HistoryStore& store, int64_t exam, int position, const ExamItem& item,
                            int64_t time_used_ms);
Result<void> save_exam_time(HistoryStore& store, int64_t exam, int64_t time_used_ms);

// One grade per exam question, with the question's memory state after it.
struct ExamGrade {
  Attempt attempt;
  MemoryState memory{};
};

// Marks the exam finished and records its grades, all or nothing; an exam
// that is no longer unfinished (finished by another run) records nothing.
Result<void> finish_exam(HistoryStore& store, int64_t exam, int64_t ended, int64_t time_used_ms,
                         const std::vector<ExamGrade>& grades);

// The bank's latest unfinished exam with its questions; none when there is none.
Result<std::optional<ExamRecord>> latest_unfinished_exam(const HistoryStore& store,
                                                         const std::string& bank);

// The bank's latest exams, newest first, with their questions.
Result<std::vector<ExamRecord>> recent_exams(const HistoryStore& store, const std::string& bank,
                                             int limit);

}  // namespace vkhistory
