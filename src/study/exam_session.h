// The state of a practice exam: the exam itself (as the history keeps it),
// where each section stands, the clock, and what is left to print at the
// end. The study session holds it; the program's own globals stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/exam.h"

// Milliseconds of a steady clock; tests give their own.
using ExamClock = std::function<int64_t()>;
int64_t steady_milliseconds();

enum class ExamPhase {
  none,       // no exam: the program as always
  sitting,    // answers are taken, nothing is told
  reviewing,  // after the end: the wrong and unanswered questions, corrected
};

struct ExamSession {
  ExamPhase phase = ExamPhase::none;
  vkhistory::ExamRecord exam;
  bool recording = false;      // answers and flags go to the history as they are given
  bool store_pending = false;  // a new exam, stored once its first frame is out
  // Per section, the place among its questions visited (exam order, or the
  // review's): -1 before the first, the count past the last.
  std::array<int, 4> at = {-1, -1, -1, -1};
  int shown = -1;  // index into exam.items of the question on the page; -1 none
  ExamClock clock = steady_milliseconds;
  // Clock when this run's sitting began; the time used in earlier runs is
  // exam.time_used_ms, which stays as read until the exam is finished.
  int64_t sitting_since_ms = 0;
  int64_t last_saved_ms = 0;  // time used as last written to the history
  bool time_up = false;
  // While a refusal is on the status line: what is put back at the next key or click.
  std::optional<std::string> restore_status;
  std::string report;  // printed once the terminal is given back
};

// The run's exam, held by the study session; phase none unless the command
// line asked for one.
ExamSession& exam_session();
bool exam_on();  // sitting or reviewing
bool exam_sitting();
bool exam_reviewing();

int64_t exam_time_used_ms();
// Time left of a timed exam (never below 0); none when untimed.
std::optional<int64_t> exam_time_left_ms();

// The indices into exam.items that NEXT> and <PREV visit in the subject's
// section: all its questions while sitting, the wrong and unanswered ones in
// the review.
std::vector<int> exam_lane(int16_t subject);
// The subject's number of exam questions.
int exam_section_size(int16_t subject);
int exam_answered_count();
int exam_flagged_count();

// The question on the page when it is the exam question `number`; nullptr else.
const vkhistory::ExamItem* exam_item_on_page(int16_t number);
