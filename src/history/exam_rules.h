// The rules of a practice exam that are plain arithmetic and text: the pass
// mark of a section, the exam's time limit as the command line gives it, and
// a time as the screen and the report show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vkhistory {

inline constexpr int kDefaultExamQuestions = 25;
inline constexpr int kDefaultPassPercent = 70;
// Longest time limit --time takes.
inline constexpr int64_t kLongestExamSeconds = int64_t{24} * 3600;

// Right answers a section of `questions` needs: ceil(percent x questions / 100).
int pass_mark(int percent, int questions);

// "45" (minutes), "45m", "1h30m", "90s", "1h2m3s": seconds; none when the
// text is malformed, zero, or longer than kLongestExamSeconds.
std::optional<int64_t> parse_duration(std::string_view text);

// M:SS below an hour, H:MM:SS from an hour on; negative times show as 0:00.
std::string clock_text(int64_t seconds);

}  // namespace vkhistory
