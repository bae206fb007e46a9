// The exam's arithmetic and texts: the pass mark at its edges, the time
// limit as the command line writes it, times as shown, results per section
// and the report printed at the end.
#include "history/exam_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "history/exam.h"
#include "history/exam_report.h"
#include "support/scoped_env.h"

namespace {

using vkhistory::ExamItem;
using vkhistory::ExamRecord;

struct PassCase {
  int percent, questions, needed;
};
class PassMark : public testing::TestWithParam<PassCase> {};
TEST_P(PassMark, IsTheRoundedUpShareOfTheQuestions) {
  const PassCase c = GetParam();
  EXPECT_EQ(vkhistory::pass_mark(c.percent, c.questions), c.needed);
}
INSTANTIATE_TEST_SUITE_P(Cases, PassMark,
                         testing::Values(PassCase{70, 25, 18}, PassCase{70, 3, 3},
                                         PassCase{70, 10, 7}, PassCase{1, 25, 1},
                                         PassCase{100, 25, 25}, PassCase{50, 3, 2},
                                         PassCase{72, 25, 18}, PassCase{73, 25, 19}));

struct DurationCase {
  const char* text;
  // nullopt means the text must be refused.
  std::optional<int64_t> seconds;
};
class Duration : public testing::TestWithParam<DurationCase> {};
TEST_P(Duration, ParsesMinutesOrUnits) {
  EXPECT_EQ(vkhistory::parse_duration(GetParam().text), GetParam().seconds) << GetParam().text;
}
// A bare number is minutes, so "45" is 2700 s, but after a unit a bare number is refused ("1h30").
// Units go from large to small, each at most once, which rules out "30m1h" and "1m1m". The total
// must be above zero and at most a day: "24h" is accepted, "25h" is not. The twenty-digit number
// does not fit in an int64_t and has to be refused, not wrapped round to some other value.
INSTANTIATE_TEST_SUITE_P(
    Cases, Duration,
    testing::Values(DurationCase{"45", 2700}, DurationCase{"45m", 2700},
                    DurationCase{"1h30m", 5400}, DurationCase{"90s", 90},
                    DurationCase{"1h2m3s", 3723}, DurationCase{"2h", 7200},
                    DurationCase{"24h", 86400}, DurationCase{"", std::nullopt},
                    DurationCase{"0", std::nullopt}, DurationCase{"0m0s", std::nullopt},
                    DurationCase{"1h30", std::nullopt}, DurationCase{"30m1h", std::nullopt},
                    DurationCase{"1m1m", std::nullopt}, DurationCase{"m", std::nullopt},
                    DurationCase{"-5", std::nullopt}, DurationCase{"5 m", std::nullopt},
                    DurationCase{"1d", std::nullopt}, DurationCase{"25h", std::nullopt},
                    DurationCase{"99999999999999999999", std::nullopt}));

// The hours field appears exactly at 3600 s: 3599 is still 59:59. From then on minutes take two
// digits, and 5405 is 3600 + 30 * 60 + 5, so 1:30:05. A negative time shows as 0:00.
TEST(ClockText, ShowsMinutesAndSecondsAndHoursFromAnHour) {
  EXPECT_EQ(vkhistory::clock_text(0), "0:00");
  EXPECT_EQ(vkhistory::clock_text(59), "0:59");
  EXPECT_EQ(vkhistory::clock_text(2292), "38:12");
  EXPECT_EQ(vkhistory::clock_text(3599), "59:59");
  EXPECT_EQ(vkhistory::clock_text(3600), "1:00:00");
  EXPECT_EQ(vkhistory::clock_text(5405), "1:30:05");
  EXPECT_EQ(vkhistory::clock_text(-3), "0:00");
}

// `right` of `questions` right in `subject`, the others wrong or unanswered.
void add_section(ExamRecord& exam, int16_t subject, int questions, int right) {
  for (int i = 0; i < questions; ++i) {
    // The correct answer is 2, the second mark. Numbers run on across sections, since they come
    // from the count of items already in the exam.
    ExamItem item{subject, static_cast<int16_t>(exam.items.size() + 1), 0, 2, std::nullopt, false};
    // Past the right ones, an even i marks the correct answer together with a wrong one, and an
    // odd i gives no answer. With 25 questions and 18 right, items 18, 20, 22 and 24 have two
    // marks and 19, 21 and 23 none, so both ways of missing a question are covered.
    if (i < right)
      item.given = vkhistory::Marks{false, true, false, false};
    else if (i % 2 == 0)
      item.given = vkhistory::Marks{false, true, true, false};
    exam.items.push_back(item);
  }
}

TEST(SectionResults, PassAtTheMarkAndFailOneBelow) {
  // No settings are given, so the marks of 18 of 25 and 3 of 3 follow from the record's default
  // pass percentage.
  ExamRecord exam;
  add_section(exam, 1, 25, 18);
  add_section(exam, 2, 25, 17);
  add_section(exam, 4, 3, 3);
  const auto sections = vkhistory::section_results(exam);
  ASSERT_EQ(sections.size(), 3u);  // subject 3 has no questions: left out
  EXPECT_EQ(sections[0].subject, 1);
  EXPECT_EQ(sections[0].right, 18);
  EXPECT_EQ(sections[0].needed, 18);
  EXPECT_TRUE(sections[0].passed);
  EXPECT_EQ(sections[1].right, 17);
  EXPECT_FALSE(sections[1].passed);
  EXPECT_EQ(sections[2].subject, 4);
  EXPECT_EQ(sections[2].needed, 3);
  EXPECT_TRUE(sections[2].passed);
  // One section below its mark fails the exam, even though 38 of all 53 questions are right, which
  // is above 70%.
  EXPECT_FALSE(vkhistory::exam_passed(sections));
}

TEST(ExamReport, NamesEverySectionWithItsColumns) {
  vktest::ScopedEnv tz("TZ", "UTC");
  tzset();
  ExamRecord exam;
  exam.started = 1799575200;  // 2027-01-10 10:00 UTC
  exam.settings = {25, 70, 45 * 60, 1234};
  // Shown as 38:12: the 999 ms left over do not round the time up to 38:13.
  exam.time_used_ms = 2292'999;
  add_section(exam, 1, 25, 19);
  add_section(exam, 2, 25, 16);
  add_section(exam, 3, 25, 25);
  add_section(exam, 4, 25, 20);
  EXPECT_EQ(vkhistory::format_exam_report(exam),
            "Exam of 2027-01-10 10:00, seed 1234, pass mark 70%, time 38:12 of 45:00\n"
            "Section            Right Questions Needed Result\n"
            "CORE                  19        25     18 passed\n"
            "TYPE I QUESTIONS      16        25     18 not passed\n"
            "TYPE II QUESTIONS     25        25     18 passed\n"
            "TYPE III QUESTIONS    20        25     18 passed\n"
            "All sections          80       100        not passed\n");

  // Without a limit the heading gives the time alone, with no "of". Sections without questions get
  // no line, and 50% of 3 is 1.5, so 2 are needed.
  ExamRecord untimed;
  untimed.started = exam.started;
  untimed.settings = {3, 50, std::nullopt, 7};
  untimed.time_used_ms = 61'000;
  add_section(untimed, 2, 3, 2);
  EXPECT_EQ(vkhistory::format_exam_report(untimed),
            "Exam of 2027-01-10 10:00, seed 7, pass mark 50%, time 1:01\n"
            "Section            Right Questions Needed Result\n"
            "TYPE I QUESTIONS       2         3      2 passed\n"
            "All sections           2         3        passed\n");
}

}  // namespace
