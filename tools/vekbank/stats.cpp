// The number of questions of each subject, counted by the program's own section count.
#include <cstdio>
#include <memory>

#include "vekbank/vekbank.h"

namespace vekbank {

std::array<int, 4> count_questions(const Bank& bank) {
  std::array<int, 4> counts{};
  if (bank.empty()) return counts;
  // The count reads a stream; this one reads the bytes in memory, never writing them.
  // fmemopen takes a writable buffer even to read ("rb").
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  auto* bytes = const_cast<unsigned char*>(bank.data());
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(fmemopen(bytes, bank.size(), "rb"),
                                                               &std::fclose);
  if (!stream) throw Failure("cannot read the bank in memory");
  tmp_QuestionStructure buffer{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    counts[i] = count_subject_questions(stream.get(), static_cast<int16_t>(i + 1), buffer);
  }
  return counts;
}

std::string format_stats(const std::array<int, 4>& counts) {
  std::string out;
  int total = 0;
  char line[64];
  for (std::size_t i = 0; i < counts.size(); ++i) {
    std::snprintf(line, sizeof line, "%zu %-20s %3d\n", i + 1, kSubjectNames[i], counts[i]);
    out += line;
    total += counts[i];
  }
  std::snprintf(line, sizeof line, "  %-20s %3d\n", "total", total);
  out += line;
  return out;
}

}  // namespace vekbank
