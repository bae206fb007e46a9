// --stats on exams: the latest exams as a table and as the "exams" array.
#include <gtest/gtest.h>

#include <ctime>

#include "history/progress_json.h"
#include "history/progress_text.h"
#include "support/scoped_env.h"

namespace {

using namespace vkhistory;

// Builds an exam from pairs of a subject and whether it was answered right. Each item's correct
// answer is 1, so a right one gets the first mark alone; a wrong one is left without marks, which
// counts as a question not got right.
ExamRecord exam_of(int64_t started, ExamState state, std::optional<int64_t> limit,
                   std::vector<std::pair<int16_t, bool>> answers) {
  ExamRecord e;
  e.started = started;
  e.state = state;
  e.settings = {2, 50, limit, 1234};
  e.time_used_ms = 61'500;
  for (const auto& [subject, right] : answers) {
    ExamItem item{subject, 1, 0, 1, std::nullopt, false};
    if (right) item.given = Marks{true, false, false, false};
    e.items.push_back(item);
  }
  return e;
}

class ExamProgress : public testing::Test {
 protected:
  void SetUp() override {
    // tz_ is a member, so TZ is already set when SetUp runs. tzset makes the C library take it up,
    // and the expected times hold whatever zone the machine is in.
    tzset();
    // Each start is 86400 s, one day, before the previous one, and the expected table lists them
    // in this same order.
    report_.exams = {exam_of(1799575200, ExamState::finished, 2700,
                             {{1, true}, {1, false}, {3, true}, {3, true}}),
                     exam_of(1799488800, ExamState::unfinished, std::nullopt, {{2, false}}),
                     exam_of(1799402400, ExamState::abandoned, std::nullopt, {{4, true}})};
  }
  vktest::ScopedEnv tz_{"TZ", "UTC"};
  ProgressReport report_;
};

// At 50% CORE needs 1 of its 2 questions and TYPE II also 1 of 2, so the first exam passes. The
// last has its only question right and still reads abandoned: an exam that was not finished shows
// its state instead of a pass.
TEST_F(ExamProgress, TheTableGivesEachExamsSectionsAndOutcome) {
  EXPECT_EQ(format_exams_text(report_.exams),
            "Latest exams         CORE   TYPE I  TYPE II TYPE III  Result\n"
            "2027-01-10 10:00      1/2        -      2/2        -  passed\n"
            "2027-01-09 10:00        -      0/1        -        -  unfinished\n"
            "2027-01-08 10:00        -        -        -      1/1  abandoned\n");
  EXPECT_NE(format_progress_text(report_, false).find("\n\nLatest exams "), std::string::npos);
  EXPECT_EQ(format_progress_text(ProgressReport{}, false).find("Latest exams"), std::string::npos);
}

TEST_F(ExamProgress, TheJsonArrayNewestFirstWithItsFields) {
  const std::string json = format_progress_json(report_);
  // The 61'500 ms used come out as 61 s: the part second is dropped, not rounded.
  const std::string first =
      R"("exams": [
    {
      "started": "2027-01-10T10:00:00+00:00",
      "seed": 1234,
      "pass_percent": 50,
      "time_limit_s": 2700,
      "time_used_s": 61,
      "state": "finished",
      "passed": true,
      "sections": [
        {
          "subject": 1,
          "name": "CORE",
          "right": 1,
          "questions": 2,
          "needed": 1,
          "passed": true
        },)";
  EXPECT_NE(json.find(first), std::string::npos) << json;
  EXPECT_NE(json.find(R"("time_limit_s": null,
      "time_used_s": 61,
      "state": "unfinished",
      "passed": false,)"),
            std::string::npos)
      << json;
  // The one answer here is right, yet passed is false because the exam was never finished.
  EXPECT_NE(json.find(R"("state": "abandoned",
      "passed": false,)"),
            std::string::npos);
  // With no exams the key stays with an empty array, while the text leaves out its whole table.
  EXPECT_NE(format_progress_json(ProgressReport{}).find("\"exams\": []"), std::string::npos);
}

}  // namespace
