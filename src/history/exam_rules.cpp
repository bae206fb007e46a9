/*
 * Does the exam's integer arithmetic and converts durations between text and seconds, with
 * parse_duration reading the user's form and clock_text writing the displayed one.
 */
#include "history/exam_rules.h"

#include <cstdio>

namespace vkhistory {

int pass_mark(int percent, int questions) {
  // Adding 99 rounds the division up: 70% of 25 is (1750 + 99) / 100 = 18, where 17.5 would be
  // exact.
  return (percent * questions + 99) / 100;
}

std::optional<int64_t> parse_duration(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t total = 0;
  // Units in this order, each at most once; a bare number is minutes.
  constexpr std::string_view kUnits = "hms";
  std::size_t next_unit = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    int64_t value = 0;
    const std::size_t digits_from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i] - '0');
      // Checked at each digit, so a long run of digits is refused before value can overflow.
      if (value > kLongestExamSeconds) return std::nullopt;
      ++i;
    }
    if (i == digits_from) return std::nullopt;
    if (i == text.size()) {
      if (digits_from != 0) return std::nullopt;  // "1h30": the unit is missing
      // May exceed the limit here (1441 minutes is 86,460 seconds); the check after the loop
      // refuses it.
      total = value * 60;
      break;
    }
    // Searching from next_unit enforces order and uniqueness: in "1m2h" the search for h starts
    // after m and fails.
    const std::size_t unit = kUnits.find(text[i], next_unit);
    if (unit == std::string_view::npos) return std::nullopt;
    next_unit = unit + 1;
    total += value * (unit == 0 ? 3600 : unit == 1 ? 60 : 1);
    if (total > kLongestExamSeconds) return std::nullopt;
    ++i;
  }
  if (total <= 0 || total > kLongestExamSeconds) return std::nullopt;
  return total;
}

std::string clock_text(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const auto h = static_cast<long long>(seconds / 3600);
  const auto m = static_cast<long long>(seconds / 60 % 60);
  const auto s = static_cast<long long>(seconds % 60);
  char text[32];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
  }
  return text;
}

}  // namespace vkhistory
