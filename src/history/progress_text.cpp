/*
 * Lays out a finished progress report as aligned text. The tables of counts, reviews and bars each
 * print a heading and then pass a row formatter to one shared helper, which calls it for every
 * subject and lastly for the total; the exams follow only if there are some. Every table line is
 * formatted by one printf-style template that sizes its own buffer and adds the newline. Column
 * widths stand in both the heading's format and the row's, so the two must be changed together.
 */
#include "history/progress_text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

#include "history/local_day.h"
#include "record/bank_format.h"
#include "text/plain.h"
#include "text/printable.h"

namespace vkhistory {
namespace {

std::string local_time_text(std::optional<int64_t> time) {
  return time ? local_minute_text(*time) : "never";
}

std::string recall_text(const SubjectDueStats& due) {
  if (!due.mean_retrievability_percent) return "-";
  return std::to_string(static_cast<int>(std::lround(*due.mean_retrievability_percent))) + "%";
}

// One line of the report, as long as it comes out.
template <typename... Args>
std::string line(const char* format, Args... args) {
  // The first call only measures. The arguments go through C varargs, so text must come as a C
  // string, not as a std::string.
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length < 0) return "\n";
  // The extra byte is room for snprintf's closing null, which the newline then replaces: "abc"
  // measures 3 and takes 4 bytes.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.back() = '\n';
  return text;
}

// Each subject's row, then the total's, through `row`.
std::string rows(const ProgressReport& report,
                 const std::function<std::string(const char*, const SubjectProgress&)>& row) {
  std::string out;
  for (std::size_t s = 0; s < report.subjects.size(); ++s) {
    // The temporary string lives until row() returns, so the pointer is good for the whole call
    // but must not be kept.
    out +=
        row(std::string(plain_subject_name(static_cast<int>(s + 1))).c_str(), report.subjects[s]);
  }
  return out + row("All subjects", report.total);
}

// The bar's character for its part: right, attempted but not right, unseen.
const char* bar_glyph(std::size_t part, bool block_characters) {
  static constexpr std::array<const char*, 3> kBlocks = {"\u2588", "\u2592", "\u2591"};
  static constexpr std::array<const char*, 3> kPlain = {"#", "=", "."};
  return (block_characters ? kBlocks : kPlain)[part];
}

}  // namespace

bool use_block_characters(bool output_is_terminal, std::string_view codeset) {
  if (!output_is_terminal) return false;
  std::string name = vktext::lower(codeset);
  // Makes "utf-8" and "utf_8" both compare equal to "utf8".
  std::erase_if(name, [](char c) { return c == '-' || c == '_'; });
  return name == "utf8";
}

std::string progress_bar(const SubjectProgress& progress, int width, bool block_characters) {
  if (progress.questions <= 0 || width <= 0) return "";
  // The three parts add up to the number of questions, so their shares add up to the width but for
  // rounding.
  const std::array<int, 3> counts = {progress.right, progress.attempted - progress.right,
                                     progress.unseen()};
  std::array<int, 3> cells{};
  int used = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    // At width 60, 200 questions with 1 right, 1 wrong and 198 unseen give 0.3, 0.3 and 59.4
    // cells. The first two are raised to 1 and the last rounds to 59, 61 in all, so the loop below
    // takes one from the last.
    cells[i] = std::max(1, static_cast<int>(std::lround(static_cast<double>(counts[i]) * width /
                                                        progress.questions)));
    used += cells[i];
  }
  // Rounding may leave a cell over or short: the largest part takes it up,
  // and keeps at least its one cell.
  while (used != width) {
    const auto largest =
        static_cast<std::size_t>(std::max_element(cells.begin(), cells.end()) - cells.begin());
    const int step = used < width ? 1 : -1;
    // Ends the loop when even the largest part is down to one cell: three parts at width 2 come
    // out as 3 characters.
    if (cells[largest] + step < 1) break;
    cells[largest] += step;
    used += step;
  }
  std::string bar;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // A block character takes several bytes in UTF-8, so the string's size() is not the width of
    // the bar.
    for (int c = 0; c < cells[i]; ++c) bar += bar_glyph(i, block_characters);
  }
  return bar;
}

std::string day_text(int32_t day) {
  using namespace std::chrono;
  // The reverse of the count in local_day(): day 0 gives 1970-01-01, with no time zone applied
  // again.
  const year_month_day date{sys_days{days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string format_progress_text(const ProgressReport& report, bool block_characters) {
  std::string out = "Study progress in " + vktext::printable_text(report.bank) + " on " +
                    day_text(report.today) + "\n\n";

  out += line("%-18s %9s %9s %5s %9s %s", "Subject", "Questions", "Attempted", "Right", "To review",
              "Last studied");
  out += rows(report, [](const char* name, const SubjectProgress& p) {
    return line("%-18s %9d %9d %5d %9d %s", name, p.questions, p.attempted, p.right, p.to_review,
                local_time_text(p.last_studied).c_str());
  });

  out += "\n" + line("%-18s %9s %13s %12s %12s", "Subject", "Due today", "Due in 7 days",
                     "Never graded", "Recall today");
  out += rows(report, [](const char* name, const SubjectProgress& p) {
    return line("%-18s %9d %13d %12d %12s", name, p.due.due_today, p.due.due_within_7_days,
                p.due.never_graded, recall_text(p.due).c_str());
  });
  // Rounded, not cut off, since a product such as 0.29 * 100 can fall just below the whole number.
  out += line("Due at a desired retention of %d%%; recall today is the mean chance of recall",
              static_cast<int>(std::lround(report.retention * 100)));
  out += "of the graded questions.\n";

  out += "\n" + line("%-18s %s right  %s attempted  %s unseen", "Subject",
                     bar_glyph(0, block_characters), bar_glyph(1, block_characters),
                     bar_glyph(2, block_characters));
  out += rows(report, [block_characters](const char* name, const SubjectProgress& p) {
    const std::string bar = progress_bar(p, kProgressBarWidth, block_characters);
    return line("%-18s %s", name, bar.empty() ? "no questions" : bar.c_str());
  });
  if (!report.exams.empty()) out += "\n" + format_exams_text(report.exams);
  return out;
}

std::string format_exams_text(const std::vector<ExamRecord>& exams) {
  std::string out = line("%-16s %8s %8s %8s %8s  %s", "Latest exams", "CORE", "TYPE I", "TYPE II",
                         "TYPE III", "Result");
  for (const ExamRecord& exam : exams) {
    // A section the exam does not have keeps its dash, as the loop below fills in only those
    // present.
    std::array<std::string, 4> cells = {"-", "-", "-", "-"};
    const std::vector<SectionResult> sections = section_results(exam);
    for (const SectionResult& s : sections) {
      // The subject number less one is the column, so sections must carry subjects 1 to 4.
      cells[static_cast<std::size_t>(s.subject - 1)] =
          std::to_string(s.right) + "/" + std::to_string(s.questions);
    }
    // Only a finished exam is judged; any other shows the name of its state.
    const std::string result = exam.state == ExamState::finished
                                   ? (exam_passed(sections) ? "passed" : "not passed")
                                   : std::string(exam_state_name(exam.state));
    out +=
        line("%-16s %8s %8s %8s %8s  %s", local_time_text(exam.started).c_str(), cells[0].c_str(),
             cells[1].c_str(), cells[2].c_str(), cells[3].c_str(), result.c_str());
  }
  return out;
}

}  // namespace vkhistory
