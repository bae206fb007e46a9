// A practice exam as the history keeps it: its settings, its questions in
// exam order with the answers and flags given, and the results it comes to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/store.h"

namespace vkhistory {

enum class ExamState { unfinished, finished, abandoned };

struct ExamSettings {
  int questions = 25;                   // per section
  int pass_percent = 70;                // of each section's questions, rounded up
  std::optional<int64_t> time_limit_s;  // none: untimed
  uint64_t seed = 0;
};

struct ExamItem {
  int16_t subject = 0;
  int16_t number = 0;
  uint64_t record_hash = 0;    // of the record when drawn
  int16_t answer = 0;          // the correct choice the record gave
  std::optional<Marks> given;  // none: not answered
  bool flagged = false;

  [[nodiscard]] bool right() const { return given && is_right(*given, answer); }
};

struct ExamRecord {
  int64_t id = 0;
  int64_t started = 0;  // Unix seconds
  std::optional<int64_t> ended;
  ExamState state = ExamState::unfinished;
  ExamSettings settings;
  int64_t time_used_ms = 0;     // while the program ran
  std::vector<ExamItem> items;  // the exam order: section by section
};

struct SectionResult {
  int16_t subject = 0;  // 1 to 4
  int right = 0;
  int questions = 0;
  int needed = 0;
  bool passed = false;
};

// One entry per section that has questions in the exam, in subject order.
std::vector<SectionResult> section_results(const ExamRecord& exam);
// Every section passed (and there was one).
bool exam_passed(const std::vector<SectionResult>& sections);

std::string_view exam_state_name(ExamState state);

}  // namespace vkhistory
