// The study history of a run: every grade recorded with the question's new
// memory state, and what the study modes read back. The store is opened at
// its first use, after the first frame. A store that cannot be opened or
// written never stops studying: the run goes on without history and says so
// once after it ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "bank/shown_record.h"
#include "history/exam.h"
#include "history/fsrs.h"
#include "history/local_day.h"
#include "history/store.h"

struct StudyHistorySettings {
  bool recording = false;  // off: grades are not written (the modes still read)
  vkhistory::Clock clock = vkhistory::system_time;
};

// Starts a run's history afresh (nothing is opened yet); a run without a
// call keeps none.
void start_study_history(const StudyHistorySettings& settings);

// Whether record_grade writes a grade of question `number`: the run records
// and the number is a question's.
bool grade_is_recorded(int16_t number);

// Called by Get/Grade Question once its frame is on the screen: records the
// grade of the marks on the record shown, against its own answer and under
// the hash of its bytes as they were read.
void record_grade(const ShownRecord& shown, const vkhistory::Marks& marks);

// The latest attempt at the question with this content; none when it was
// never graded so (or there is no history).
std::optional<bool> latest_right(int16_t number, uint64_t record_hash);

// The question's memory state for this content and the day of its first
// grade; neither when it was never graded so (or there is no history).
vkhistory::QuestionMemory known_memory(int16_t number, uint64_t record_hash);

// The store this run writes, opened on first use; nullptr when grades are not
// recorded or it cannot be opened (the failure is then kept for the report).
vkhistory::HistoryStore* writable_history();
// The bank as the history names it.
const std::string& history_bank();
// Unix seconds by the run's clock.
int64_t history_now();
// A write that failed: from now on the run keeps no history, and says so.
void history_failed(std::string why);

// The end of an exam: every question's grade as finally answered (no answer
// is a wrong one), each question's memory state moved on once, all in one
// transaction with the exam marked finished.
void record_exam_grades(const vkhistory::ExamRecord& exam);

// Today's local day by the run's clock.
int32_t history_today();

// Why the history was not kept; none while all is well.
const std::optional<std::string>& study_history_failure();

// At the end of the run: the one line on `out` when the history was not kept.
void report_study_history(std::FILE* out);
