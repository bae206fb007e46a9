#include "history/schedule.h"
#include "support/case_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono;
using vkhistory::MemoryState;
using vkhistory::QuestionMemory;

int32_t day_of(year_month_day date) {
  return static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
}

// One question of a subject: at retention 0.9 its interval is its stability,
// so its due day is the date of its latest grade plus that many days.
QuestionMemory graded(int16_t number, double stability, year_month_day latest,
                      year_month_day first) {
  return QuestionMemory{number, 0, MemoryState{5.0, stability, day_of(latest)}, day_of(first)};
}
QuestionMemory never(int16_t number) {
  return QuestionMemory{number, 0, std::nullopt, std::nullopt};
}

// A subject's questions in bank order. Comments: due day at 0.9, and days
// since the latest grade over stability on 2024-05-20 (the higher, the less
// is remembered).
const std::vector<QuestionMemory>& subject() {
  static const std::vector<QuestionMemory> questions = {
      graded(3, 10, 2024y / 5 / 5, 2024y / 4 / 1),   // 05-15, overdue; 1.5
      graded(8, 4, 2024y / 5 / 16, 2024y / 4 / 2),   // 05-20, today; 1.0
      graded(12, 30, 2024y / 5 / 1, 2024y / 3 / 1),  // 05-31; 19/30
      graded(20, 2, 2024y / 4 / 30, 2024y / 4 / 3),  // 05-02, long overdue; 10
      never(31),
      graded(40, 5, 2024y / 5 / 15, 2024y / 5 / 1),       // 05-20, today; 1.0, a tie with 8
      graded(41, 0.212, 2024y / 5 / 20, 2024y / 5 / 20),  // 05-21, first graded today; 0
      never(55),
      never(60),
      graded(62, 8, 2024y / 5 / 18, 2024y / 5 / 1),  // 05-26; 0.25
      graded(66, 9, 2024y / 5 / 18, 2024y / 5 / 2),  // 05-27, a week on; 2/9
      never(70),
  };
  return questions;
}

// The subject, or only the questions with the numbers given.
std::vector<QuestionMemory> questions_of(const std::optional<std::vector<int16_t>>& only) {
  if (!only) return subject();
  std::vector<QuestionMemory> chosen;
  for (const QuestionMemory& q : subject())
    if (std::find(only->begin(), only->end(), q.number) != only->end()) chosen.push_back(q);
  return chosen;
}

struct DueCase {
  const char* name;
  year_month_day today;
  double retention;
  int new_limit;
  std::vector<int16_t> expected;
  std::optional<std::vector<int16_t>> only = std::nullopt;  // none: the whole subject
};

using vktest::PrintTo;

class DueOrder : public testing::TestWithParam<DueCase> {};

TEST_P(DueOrder, MostUrgentFirstThenNewOnesInBankOrder) {
  const DueCase& c = GetParam();
  EXPECT_THAT(vkhistory::due_order(questions_of(c.only), day_of(c.today), c.retention, c.new_limit),
              testing::ElementsAreArray(c.expected));
}

constexpr year_month_day kToday = 2024y / 5 / 20;

INSTANTIATE_TEST_SUITE_P(
    Cases, DueOrder,
    testing::Values(
        // 41, first graded today, leaves room for two new ones of three.
        DueCase{"OverdueAndDueTodayThenNew", kToday, 0.9, 3, {20, 3, 8, 40, 31, 55}},
        DueCase{"NewLimitUsedUpByTodaysFirstGrades", kToday, 0.9, 1, {20, 3, 8, 40}},
        DueCase{"NewLimitAboveTheNeverGraded", kToday, 0.9, 10, {20, 3, 8, 40, 31, 55, 60, 70}},
        // Intervals shrink to under a quarter: 12, 62 and 66 fall due, 41 not yet.
        DueCase{
            "HigherRetentionBringsMoreDue", kToday, 0.97, 3, {20, 3, 8, 40, 12, 62, 66, 31, 55}},
        // A day on: 41 is due and forgotten most but one; no first grade today.
        DueCase{"NextDay", 2024y / 5 / 21, 0.9, 3, {20, 41, 3, 8, 40, 31, 55, 60}},
        DueCase{"NoneLeft", kToday, 0.9, 1, {}, std::vector<int16_t>{12, 41, 55, 62}},
        DueCase{"NoQuestions", kToday, 0.9, 10, {}, std::vector<int16_t>{}}),
    vktest::CaseName());

struct StatsCase {
  const char* name;
  year_month_day today;
  double retention;
  int due_today;
  int due_within_7_days;
  int never_graded;
  std::optional<double> mean_retrievability_percent;
  std::optional<std::vector<int16_t>> only = std::nullopt;  // none: the whole subject
};

class DueStats : public testing::TestWithParam<StatsCase> {};

TEST_P(DueStats, CountsDueAndNeverGradedAndMeanRecall) {
  const StatsCase& c = GetParam();
  const vkhistory::SubjectDueStats stats =
      vkhistory::subject_due_stats(questions_of(c.only), day_of(c.today), c.retention);
  EXPECT_EQ(stats.due_today, c.due_today);
  EXPECT_EQ(stats.due_within_7_days, c.due_within_7_days);
  EXPECT_EQ(stats.never_graded, c.never_graded);
  ASSERT_EQ(stats.mean_retrievability_percent.has_value(),
            c.mean_retrievability_percent.has_value());
  if (c.mean_retrievability_percent) {
    EXPECT_NEAR(*stats.mean_retrievability_percent, *c.mean_retrievability_percent, 1e-9);
  }
}

// Due within 7 days includes those due today, and 66 a week on; 12 (05-31)
// is beyond the week.
INSTANTIATE_TEST_SUITE_P(
    Cases, DueStats,
    testing::Values(StatsCase{"Today", kToday, 0.9, 4, 7, 4, 90.34640451260596},
                    StatsCase{"HigherRetention", kToday, 0.97, 7, 8, 4, 90.34640451260596},
                    StatsCase{"NextDay", 2024y / 5 / 21, 0.9, 5, 7, 4, 86.56811099000797},
                    StatsCase{"NeverGradedOnly", kToday, 0.9, 0, 0, 2, std::nullopt,
                              std::vector<int16_t>{31, 55}}),
    vktest::CaseName());

}  // namespace
