/*
 * Answers questions about the run's exam from the one ExamSession that the study session holds.
 * Counts, lanes and times are worked out afresh on each call, so a changed answer, flag or phase
 * shows at once. Time left is derived from time used, which depends on the phase.
 */
#include "study/exam_session.h"

#include <algorithm>
#include <chrono>

#include "study/study_session.h"

int64_t steady_milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ExamSession& exam_session() {
  return session().exam;
}

bool exam_on() {
  return exam_session().phase != ExamPhase::none;
}

bool exam_sitting() {
  return exam_session().phase == ExamPhase::sitting;
}

bool exam_reviewing() {
  return exam_session().phase == ExamPhase::reviewing;
}

int64_t exam_time_used_ms() {
  const ExamSession& s = exam_session();
  if (s.phase != ExamPhase::sitting) return s.exam.time_used_ms;
  // While sitting, the stored time covers earlier runs only: 60,000 ms stored and 5,000 ms on this
  // run's clock give 65,000. Storing the sum without moving sitting_since_ms would count this run
  // twice.
  int64_t used = s.exam.time_used_ms + (s.clock() - s.sitting_since_ms);
  if (const auto& limit = s.exam.settings.time_limit_s) used = std::min(used, *limit * 1000);
  return used;
}

std::optional<int64_t> exam_time_left_ms() {
  const auto& limit = exam_session().exam.settings.time_limit_s;
  if (!limit) return std::nullopt;
  // The floor matters outside sitting, where the stored time comes back without being capped at
  // the limit.
  return std::max<int64_t>(0, *limit * 1000 - exam_time_used_ms());
}

std::vector<int> exam_lane(int16_t subject) {
  const ExamSession& s = exam_session();
  std::vector<int> lane;
  for (std::size_t i = 0; i < s.exam.items.size(); ++i) {
    const vkhistory::ExamItem& item = s.exam.items[i];
    if (item.subject != subject) continue;
    // Places in a lane shift here: items 0, 1, 2 with 1 right become {0, 2}, so finish_exam resets
    // `at`.
    if (s.phase == ExamPhase::reviewing && item.right()) continue;
    lane.push_back(static_cast<int>(i));
  }
  return lane;
}

int exam_section_size(int16_t subject) {
  const auto& items = exam_session().exam.items;
  return static_cast<int>(std::count_if(
      items.begin(), items.end(), [subject](const auto& item) { return item.subject == subject; }));
}

int exam_answered_count() {
  const auto& items = exam_session().exam.items;
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item.given; }));
}

int exam_flagged_count() {
  const auto& items = exam_session().exam.items;
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item.flagged; }));
}

const vkhistory::ExamItem* exam_item_on_page(int16_t number) {
  const ExamSession& s = exam_session();
  if (s.phase == ExamPhase::none || s.shown < 0 ||
      s.shown >= static_cast<int>(s.exam.items.size())) {
    return nullptr;
  }
  const vkhistory::ExamItem& item = s.exam.items[static_cast<std::size_t>(s.shown)];
  // The pointer goes into exam.items and lasts only until that vector is replaced.
  return item.number == number ? &item : nullptr;
}
