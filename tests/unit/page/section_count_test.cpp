// The section count: how many of the questions 1 to 306 belong to the
// selected subject, shown at row 6 of the control window.
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "page/question_page.h"
#include "support/case_name.h"
#include "support/program_fixture.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

struct CountCase {
  const char* name;
  std::vector<int> subject1, subject2;  // question numbers of each subject
  int records;                          // bank length; 0: no bank at all
  int16_t selected;
  const char* shown;     // control window row 6, columns 73 to 75
  int partial_tail = 0;  // bytes of one more subject-1 record cut short at the end
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

std::vector<int> numbers(int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

const CountCase kCounts[] = {
    {"subject_without_questions", {1, 2, 3}, {}, 307, 2, "  0"},
    {"twelve", {1}, numbers(10, 21), 307, 2, " 12"},
    {"record0_never_counted_306_counted", {0, 1, 306}, {}, 307, 1, "  2"},
    {"records_past_a_short_bank_count_for_none", {1, 50, 99}, {}, 100, 1, "  3"},
    {"record_cut_short_at_the_end_not_counted", {1, 50, 99}, {}, 100, 1, "  3", 3003},
    {"missing_bank", {}, {}, 0, 1, "  0"},
    {"every_question", numbers(1, 306), {}, 307, 1, "306"},
};

class CountTest : public ProgramTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, CountsTheSelectedSubject) {
  const CountCase& c = GetParam();
  if (c.records > 0) {
    std::vector<FixtureQuestion> questions;
    for (int n : c.subject1) questions.push_back({.number = n, .subject = 1});
    for (int n : c.subject2) questions.push_back({.number = n, .subject = 2});
    bank(questions, c.records);
    if (c.partial_tail > 0) {
      const auto tail = record_bytes({.number = c.records, .subject = 1});
      std::ofstream("vekdata", std::ios::binary | std::ios::app)
          .write(reinterpret_cast<const char*>(tail.data()), c.partial_tail);
    }
  }
  num1 = c.selected;
  start();
  EXPECT_EQ(vk::screen_text(7, 52, 25), std::string("This section contains ") + c.shown);
  EXPECT_EQ(vk::screen_text(8, 52, 10), "questions!");
  for (int col = 74; col <= 76; ++col) EXPECT_EQ(vk::screen_cell(7, col).attr, 0x1E) << col;
  EXPECT_EQ(qp, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Banks, CountTest, ::testing::ValuesIn(kCounts), vktest::CaseName());

using CountBufferTest = ProgramTest;

TEST_F(CountBufferTest, LeavesTheCurrentQuestionAlone) {
  bank(
      {{.number = 1, .subject = 1, .text = "Shown"}, {.number = 2, .subject = 1, .text = "Other"}});
  start();
  ASSERT_EQ(field_text(Question.Question_text), "Shown");
  win = vcWinFromID(kControlWindowId);
  Count_Questions();
  EXPECT_EQ(field_text(Question.Question_text), "Shown");
  EXPECT_EQ(Question.subject_number, 1);
}

TEST_F(CountBufferTest, FollowsTheSubjectCommittedByTheNextPress) {
  std::vector<FixtureQuestion> questions;
  for (int n = 1; n <= 5; ++n) questions.push_back({.number = n, .subject = 1});
  for (int n = 6; n <= 8; ++n) questions.push_back({.number = n, .subject = 3});
  bank(questions);
  start();
  const auto count_row = [] { return vk::screen_text(7, 52, 25); };
  EXPECT_EQ(count_row(), "This section contains   5");
  // Moving the highlight alone changes neither the subject nor the count.
  input().key(vckey.down).key(vckey.down).then([&] {
    EXPECT_EQ(num1, 1);
    EXPECT_EQ(count_row(), "This section contains   5");
  });
  input().click(8, 17);  // NEXT>
  loop();
  EXPECT_EQ(num1, 3);
  EXPECT_EQ(record, 6);
  EXPECT_EQ(count_row(), "This section contains   3");
}

}  // namespace
}  // namespace vktest
