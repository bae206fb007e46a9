// The number of questions of each subject, counted the way the section count does.
#include <cstdio>

#include "bank/globals.h"
#include "vekbank/vekbank.h"

namespace vekbank {

std::array<int, 4> count_questions(const Bank& bank) {
  std::array<int, 4> counts{};
  const int last = std::min(kHighestQuestion, complete_records(bank) - 1);
  for (int n = 1; n <= last; ++n) {
    const int16_t subject = record_at(bank, n).subject_number;
    if (subject >= 1 && subject <= 4) ++counts[static_cast<std::size_t>(subject - 1)];
  }
  return counts;
}

std::string format_stats(const std::array<int, 4>& counts) {
  std::string out;
  int total = 0;
  char line[64];
  for (std::size_t i = 0; i < counts.size(); ++i) {
    std::snprintf(line, sizeof line, "%zu %-20s %3d\n", i + 1, Subjects[i].str, counts[i]);
    out += line;
    total += counts[i];
  }
  std::snprintf(line, sizeof line, "  %-20s %3d\n", "total", total);
  out += line;
  return out;
}

}  // namespace vekbank
