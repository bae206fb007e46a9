/*
 * Computes how a grade changes a question's memory state and when it is due again. review is the
 * entry for one grade: it starts afresh through first_review or goes on through next_review, which
 * picks a stability formula by elapsed days and grade. retrievability and interval_days are
 * inverses over the same curve.
 */
#include "history/fsrs.h"

#include <algorithm>
#include <cmath>

namespace vkhistory {
namespace {

constexpr const std::array<double, 21>& w = kFsrsParameters;

// Above zero, because stability is a divisor and is raised to negative powers.
constexpr double kMinimumStability = 0.001;

double clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

double grade_value(Grade grade) {
  return static_cast<double>(static_cast<int>(grade));
}

// The first-review difficulty of a grade, before clamping.
double initial_difficulty(Grade grade) {
  // Again gives 6.4133 and Good about 2.12, but Easy about -4.77, hence the clamping in
  // first_review. next_difficulty uses the unclamped value.
  return w[4] - std::exp((grade_value(grade) - 1) * w[5]) + 1;
}

double next_difficulty(double d, Grade grade) {
  const double delta = -w[6] * (grade_value(grade) - 3);
  // The factor (10 - d) / 9 shrinks the step as d nears 10, where it becomes zero.
  const double linear = d + delta * (10 - d) / 9;
  // Mean reversion towards the difficulty of an Easy first review.
  return clamp(w[7] * initial_difficulty(Grade::easy) + (1 - w[7]) * linear, 1, 10);
}

double same_day_stability(double s, Grade grade) {
  double g = std::pow(s, -w[19]) * std::exp(w[17] * (grade_value(grade) - 3 + w[18]));
  // Hard or better does not lower stability on the same day; Again may.
  if (grade >= Grade::hard) g = std::max(g, 1.0);
  return clamp(s * g, kMinimumStability, kMaximumIntervalDays);
}

double forget_stability(double s, double d, double r) {
  const double forgotten =
      clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r)),
            kMinimumStability, kMaximumIntervalDays);
  // Caps the result near s / 1.05, so forgetting does not raise stability above that, save for the
  // minimum.
  return std::min(std::max(s / std::exp(w[17] * w[18]), kMinimumStability), forgotten);
}

double recall_stability(double s, double d, double r, Grade grade) {
  const double hard = grade == Grade::hard ? w[15] : 1;
  const double easy = grade == Grade::easy ? w[16] : 1;
  // The lower the chance of recall r was, the larger the growth; at r = 1 it is zero.
  const double growth = std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) *
                        (std::exp(w[10] * (1 - r)) - 1) * hard * easy;
  return clamp(s * (1 + growth), kMinimumStability, kMaximumIntervalDays);
}

}  // namespace

bool is_model_state(const MemoryState& state) {
  // Written so that NaN fails every comparison.
  return is_model_day(state.day) && state.difficulty >= 1 && state.difficulty <= 10 &&
         state.stability >= kMinimumStability && state.stability <= kMaximumIntervalDays;
}

double decay() {
  return -w[20];
}

double factor() {
  // Chosen so that retrievability is 0.9 when the elapsed days equal the stability.
  static const double value = std::pow(0.9, 1 / decay()) - 1;
  return value;
}

double retrievability(double elapsed_days, double stability) {
  return std::pow(1 + factor() * elapsed_days / stability, decay());
}

int32_t interval_days(double stability, double retention) {
  // At retention 0.9 the multiplier is 1, so a stability of 2.3065 gives 2 days. Retention 1 gives
  // 0, raised to 1 day.
  const double multiplier = (std::pow(retention, 1 / decay()) - 1) / factor();
  const double days = std::floor(stability * multiplier + 0.5);
  return static_cast<int32_t>(clamp(days, 1, kMaximumIntervalDays));
}

MemoryState first_review(Grade grade, int32_t day) {
  // The first four weights are the starting stabilities for Again to Easy: Good starts at 2.3065
  // days.
  const double s = std::max(w[static_cast<size_t>(grade) - 1], 0.1);
  return MemoryState{clamp(initial_difficulty(grade), 1, 10), s, day};
}

MemoryState next_review(const MemoryState& state, int32_t elapsed_days, Grade grade) {
  const double s = state.stability;
  const double d = state.difficulty;
  double stability = 0.0;
  if (elapsed_days == 0) {
    stability = same_day_stability(s, grade);
  } else {
    const double r = retrievability(elapsed_days, s);
    stability =
        grade == Grade::again ? forget_stability(s, d, r) : recall_stability(s, d, r, grade);
  }
  return MemoryState{next_difficulty(d, grade), stability, state.day + elapsed_days};
}

MemoryState review(const std::optional<MemoryState>& state, int32_t day, bool right) {
  if (!state || !is_model_state(*state) || !is_model_day(day)) {
    return first_review(grade_for(right), day);
  }
  // Both days passed is_model_day, so the subtraction cannot overflow. With a clock set back, 0
  // elapsed days also keeps the later stored day.
  return next_review(*state, std::max(day - state->day, 0), grade_for(right));
}

}  // namespace vkhistory
