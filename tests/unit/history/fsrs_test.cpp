#include "history/fsrs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using vkhistory::Grade;
using vkhistory::MemoryState;

// Reference values computed with a published implementation of FSRS-6: a
// copy of ../shared/fsrs/vectors.json (see data/README.md).
const char* const kVectorsPath = VEK_SOURCE_DIR "/tests/unit/history/data/fsrs_vectors.json";

// The reference values, read once; null when the file cannot be read.
const nlohmann::json& vectors() {
  // Parsing without exceptions turns a missing or broken file into a discarded value, for which
  // is_object() is false. That matters because vector_cases() comes here during test registration,
  // where a throw would hit no single test.
  static const nlohmann::json data = [] {
    std::ifstream in(kVectorsPath);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  }();
  return data;
}

// One graded review: difficulty, stability and interval are the values after the grade,
// retrievability the chance of recall just before it.
struct Step {
  int32_t elapsed_days;
  int grade;
  std::optional<double> retrievability;  // none on a first review
  double difficulty;
  double stability;
  int32_t interval_days;
};

struct VectorCase {
  std::size_t index;
  double retention;
  std::vector<Step> steps;
};

std::vector<VectorCase> vector_cases() {
  std::vector<VectorCase> cases;
  // With an unreadable file there are no cases to replay; ParametersAreTheReferenceDefaults makes
  // the same is_object() check and reports the path.
  if (!vectors().is_object() || !vectors().contains("cases")) return cases;
  for (const nlohmann::json& c : vectors()["cases"]) {
    VectorCase vc{cases.size(), c.at("retention").get<double>(), {}};
    for (const nlohmann::json& s : c.at("steps")) {
      Step step{s.at("elapsed_days").get<int32_t>(),
                s.at("grade").get<int>(),
                std::nullopt,
                s.at("difficulty").get<double>(),
                s.at("stability").get<double>(),
                s.at("interval_days").get<int32_t>()};
      if (!s.at("retrievability").is_null())
        step.retrievability = s.at("retrievability").get<double>();
      vc.steps.push_back(step);
    }
    cases.push_back(vc);
  }
  return cases;
}

// Within 1e-6 of the reference: relative, or absolute for values below 1.
testing::AssertionResult Near(double actual, double expected) {
  // An expected 250 allows a difference of 0.00025, an expected 0.9 allows 0.000001.
  const double tolerance = 1e-6 * std::max(1.0, std::fabs(expected));
  if (std::fabs(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within "
                                     << tolerance << " of " << testing::PrintToString(expected);
}

// Every weight, Hard's and Easy's too, which the reference steps never use.
TEST(FsrsVectors, ParametersAreTheReferenceDefaults) {
  ASSERT_TRUE(vectors().is_object()) << "cannot read " << kVectorsPath;
  const auto parameters = vectors().at("parameters").get<std::vector<double>>();
  ASSERT_EQ(parameters.size(), vkhistory::kFsrsParameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i)
    EXPECT_EQ(vkhistory::kFsrsParameters[i], parameters[i]) << "w[" << i << "]";
  EXPECT_EQ(vkhistory::kMaximumIntervalDays, vectors().at("maximum_interval_days").get<int32_t>());
}

class FsrsReference : public testing::TestWithParam<VectorCase> {};

TEST_P(FsrsReference, ReproducesEveryStep) {
  const VectorCase& c = GetParam();
  ASSERT_FALSE(c.steps.empty());
  std::optional<MemoryState> state;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    const Grade grade = static_cast<Grade>(step.grade);
    if (!state) {
      EXPECT_FALSE(step.retrievability.has_value());
      // Day 0 is arbitrary: the elapsed days go to next_review() directly and the state's day is
      // not checked here.
      state = vkhistory::first_review(grade, 0);
    } else {
      ASSERT_TRUE(step.retrievability.has_value());
      // Has to come before next_review() replaces the state, because recall depends on the
      // stability left by the previous grade.
      EXPECT_TRUE(Near(vkhistory::retrievability(step.elapsed_days, state->stability),
                       *step.retrievability));
      state = vkhistory::next_review(*state, step.elapsed_days, grade);
    }
    EXPECT_TRUE(Near(state->difficulty, step.difficulty)) << "difficulty";
    EXPECT_TRUE(Near(state->stability, step.stability)) << "stability";
    EXPECT_EQ(vkhistory::interval_days(state->stability, c.retention), step.interval_days);
  }
}

INSTANTIATE_TEST_SUITE_P(Vectors, FsrsReference, testing::ValuesIn(vector_cases()),
                         [](const testing::TestParamInfo<VectorCase>& test) {
                           return "Case" + std::to_string(test.param.index);
                         });

struct IntervalCase {
  const char* name;
  double stability;
  double retention;
  int32_t expected;
};

class FsrsInterval : public testing::TestWithParam<IntervalCase> {};

// At retention 0.9, 2.5 days become 3 and 2.4999 become 2, while 0.4 would round to 0 and is
// raised to 1. At 0.7 a stability of 100 gives 929 days, over nine times as much, so 36500 runs
// far past the maximum and is cut to it.
TEST_P(FsrsInterval, RoundsHalfUpWithinOneDayToTheMaximum) {
  const IntervalCase& c = GetParam();
  EXPECT_EQ(vkhistory::interval_days(c.stability, c.retention), c.expected);
}

// At 0.9 the interval is the stability itself, so halves are easy to reach.
INSTANTIATE_TEST_SUITE_P(Cases, FsrsInterval,
                         testing::Values(IntervalCase{"HalfRoundsUp", 2.5, 0.9, 3},
                                         IntervalCase{"BelowHalfRoundsDown", 2.4999, 0.9, 2},
                                         IntervalCase{"RoundedToNoneStillOneDay", 0.4, 0.9, 1},
                                         IntervalCase{"AtMostTheMaximum", 36500, 0.7, 36500},
                                         IntervalCase{"HigherRetentionShorter", 100, 0.97, 22},
                                         IntervalCase{"LowerRetentionLonger", 100, 0.7, 929}),
                         [](const testing::TestParamInfo<IntervalCase>& test) {
                           return test.param.name;
                         });

// The reference uses Again and Good only; Hard and Easy sit between and
// beyond them on both scales.
TEST(FsrsGrades, HardAndEasyFallInOrder) {
  const MemoryState before = vkhistory::first_review(Grade::good, 0);
  // Both start outside the FSRS ranges (stability above 0, difficulty at most 10), so the first
  // grade passes its comparisons and each later one is held against its predecessor.
  double last_stability = 0;
  double last_difficulty = 11;
  for (Grade g : {Grade::again, Grade::hard, Grade::good, Grade::easy}) {
    const MemoryState after = vkhistory::next_review(before, 5, g);
    EXPECT_GT(after.stability, last_stability) << static_cast<int>(g);
    EXPECT_LT(after.difficulty, last_difficulty) << static_cast<int>(g);
    last_stability = after.stability;
    last_difficulty = after.difficulty;
  }
}

// Grading by calendar day: a right answer is Good and a wrong one Again; the
// first grade starts a state on its day, later ones count the days since the
// latest. The reference's steps, given as days on the calendar, come out the
// same.
TEST(FsrsReview, ReproducesTheReferenceByCalendarDay) {
  const std::vector<VectorCase> cases = vector_cases();
  ASSERT_FALSE(cases.empty());
  for (const VectorCase& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.index));
    std::optional<MemoryState> state;
    int32_t day = 100;
    for (const Step& step : c.steps) {
      day += step.elapsed_days;
      state = vkhistory::review(state, day, step.grade == static_cast<int>(Grade::good));
      EXPECT_EQ(state->day, day);
      EXPECT_TRUE(Near(state->difficulty, step.difficulty)) << "difficulty";
      EXPECT_TRUE(Near(state->stability, step.stability)) << "stability";
    }
  }
}

// A day before the latest grade (the clock set back) counts as that same day.
TEST(FsrsReview, ADayBeforeTheLatestGradeIsTheSameDay) {
  const MemoryState latest =
      vkhistory::review(vkhistory::review(std::nullopt, 100, true), 104, false);
  for (const bool right : {true, false}) {
    const MemoryState back = vkhistory::review(latest, 90, right);
    const MemoryState same = vkhistory::review(latest, 104, right);
    EXPECT_EQ(back.day, 104);
    EXPECT_EQ(back.stability, same.stability);
    EXPECT_EQ(back.difficulty, same.difficulty);
  }
}

}  // namespace
