// The memory model behind spaced repetition (FSRS-6, default parameters):
// how well a question is remembered (difficulty, stability), how that changes
// at each grade, the chance of recall after some days, and the interval until
// recall falls to the desired retention.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vkhistory {

// The model's default weights w[0..20].
inline constexpr std::array<double, 21> kFsrsParameters = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

inline constexpr int32_t kMaximumIntervalDays = 36500;

// The desired retention: its default and the range the user may choose from.
inline constexpr double kDefaultRetention = 0.9;
inline constexpr double kMinimumRetention = 0.70;
inline constexpr double kMaximumRetention = 0.97;

enum class Grade : int8_t { again = 1, hard = 2, good = 3, easy = 4 };

// A right answer is Good, anything else Again.
constexpr Grade grade_for(bool right) {
  return right ? Grade::good : Grade::again;
}

struct MemoryState {
  double difficulty;  // 1 (easy) to 10 (hard)
  double stability;   // days until recall falls to 90 %
  int32_t day;        // local calendar day of the latest grade (see local_day.h)
};

// Local days the model counts with: some 27,000 years either side of 1970,
// so that adding an interval or subtracting two days cannot overflow.
inline constexpr int32_t kDayLimit = 10'000'000;
constexpr bool is_model_day(int64_t day) {
  return day >= -kDayLimit && day <= kDayLimit;
}

// A state the model could have made: a day in range, a difficulty of 1 to 10
// and a stability within the model's bounds. Any other (a history edited by
// hand) is taken as no state at all.
bool is_model_state(const MemoryState& state);

// The exponent of the forgetting curve and its scale, from the parameters.
double decay();
double factor();

// Chance of recall elapsed_days after the latest grade.
double retrievability(double elapsed_days, double stability);

// Whole days until recall falls to retention (0 < retention <= 1): rounded
// half up, at least 1 and at most kMaximumIntervalDays.
int32_t interval_days(double stability, double retention);

// The state after the first grade of a question, given on day.
MemoryState first_review(Grade grade, int32_t day);

// The state after a grade given elapsed_days (>= 0) after the latest one.
MemoryState next_review(const MemoryState& state, int32_t elapsed_days, Grade grade);

// One grade on day: a first review without a state (or with one the model
// could not have made), else a later one. A day before the latest grade (the
// clock set back) counts as the same day.
MemoryState review(const std::optional<MemoryState>& state, int32_t day, bool right);

}  // namespace vkhistory
