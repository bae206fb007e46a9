// Get/Grade Question, Reset Choice, Reset Score and the key wait.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "study/grading.h"
#include "study/key_wait.h"
#include "study/study_fixture.h"
#include "support/case_name.h"

namespace vktest {
namespace {

// The answer is stored as given, so a case can pass 0 or 5, which no choice matches.
FixtureQuestion One(int16_t answer) {
  return {.number = 1,
          .subject = 1,
          .answer = answer,
          .text = "Pick three",
          .explanation = "Three is right because it is.",
          .choice1 = "One",
          .choice2 = "Two",
          .choice3 = "Three",
          .choice4 = "Four"};
}

// First line of the instruction block, on page row 10. The page has it at start-up and after
// Get/Grade but not after NEXT>, so this row tells how the page was last drawn.
const char* const kInstruction = "       * Click on the corrosponding \"Choice\"";

struct GradeCase {
  const char* name;
  int16_t answer;
  // Choice numbers from 1 to 4, in click order. Grading goes by number instead: marks {2, 1} end
  // with choice 2 in the title row.
  std::vector<int> marks;
  const char* row1;  // the title row while the result is shown
  // Answered, right and percentage. Each marked choice counts as an answer of its own: one right
  // of two marked gives "  2|  1| 50".
  const char* tally;
  bool wrong;  // the prompt and the explanation follow
};

using vktest::PrintTo;

class GradeTest : public StudyTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(GradeTest, ShowsResultThenExplanationThenPage) {
  const GradeCase& c = GetParam();
  const bool wrong = c.wrong;
  Start({One(c.answer)});
  for (int n : c.marks) Click(kChoice[n]);
  Click(kGrade);
  input().then([&] {
    EXPECT_EQ(page_row(1), c.row1);
    // "Choice n selected" starts at column 16; its 17 characters and two blanks put the verdict at
    // column 35.
    EXPECT_EQ(vk::screen_cell(kPageTop + 1, kPageLeft + 16).attr, 0x07);
    EXPECT_EQ(vk::screen_cell(kPageTop + 1, kPageLeft + 35).attr, wrong ? 0x04 : 0x02);
    EXPECT_EQ(score_fields(), c.tally);
    if (wrong) {
      EXPECT_EQ(page_row(2), std::string(35, ' ') + "Press space bar to see explanation.");
      EXPECT_EQ(vk::screen_cell(kPageTop + 2, kPageLeft + 35).attr, 0x09);
    } else {
      EXPECT_EQ(page_row(2), "");
    }
  });
  // An 'x' ends the wait although the prompt names the space bar. After a wrong answer a second
  // wait follows, on the explanation.
  input().key('x');
  if (wrong) {
    input().then([&] {
      EXPECT_EQ(page_row(1), "  Three is right because it is.");
      EXPECT_EQ(vk::screen_cell(kPageTop + 1, kPageLeft + 2).attr, 0x0B);
      EXPECT_EQ(page_row(3), "");
    });
    input().key(' ');
  }
  Run();
  // The same question again, unmarked, with its instruction block.
  EXPECT_EQ(page_row(1), "  Question   1");
  EXPECT_EQ(page_row(10), kInstruction);
  EXPECT_EQ(button1 + button2 + button3 + button4, 0);
  EXPECT_EQ(vk::screen_text(7, 31, 3), "( )");
  EXPECT_EQ(score_fields(), c.tally);
  EXPECT_EQ(record, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, GradeTest,
    ::testing::Values(
        GradeCase{"Right",
                  3,
                  {3},
                  "  Question   1  Choice 3 selected  You got this one right!",
                  "  1|  1|100",
                  false},
        GradeCase{"Wrong",
                  3,
                  {1},
                  "  Question   1  Choice 1 selected  Sorry! Number one is incorrect.",
                  "  1|  0|  0",
                  true},
        GradeCase{"OneRightOfTwo",
                  3,
                  {1, 3},
                  "  Question   1  Choice 3 selected  Sorry! Number one is incorrect.",
                  "  2|  1| 50",
                  true},
        // The shorter correction leaves the tail of the longer one.
        GradeCase{"BothWrongOverwrite",
                  3,
                  {2, 1},
                  "  Question   1  Choice 2 selected  No, thats not quite right.rect.",
                  "  2|  0|  0",
                  true},
        GradeCase{"AnswerZero",
                  0,
                  {1},
                  "  Question   1  Choice 1 selected  Sorry! Number one is incorrect.",
                  "  1|  0|  0",
                  true},
        GradeCase{"AnswerOutOfRange",
                  5,
                  {1, 2, 3, 4},
                  "  Question   1  Choice 4 selected  I'm afraid number 4 is the wrong choice.",
                  "  4|  0|  0",
                  true}),
    vktest::CaseName());

TEST_F(StudyTest, ScoreIsTruncatedPercentageAndResetClearsIt) {
  Start({One(3)});
  Click(kChoice[1]);  // wrong: the score stays 0
  Click(kGrade);
  // One key for the verdict and one for the explanation; the right answers below need a single
  // key.
  input().key('x').key('x');
  input().then([] { EXPECT_EQ(score_fields(), "  1|  0|  0"); });
  Click(kChoice[3]);
  Click(kGrade);
  input().key('x');
  input().then([] { EXPECT_EQ(score_fields(), "  2|  1| 50"); });
  Click(kChoice[3]);
  Click(kGrade);
  input().key('x');
  input().then([] {
    // Two right of three is 66.67: the field cuts it to 66, while Total_score keeps the fraction.
    EXPECT_EQ(score_fields(), "  3|  2| 66");
    EXPECT_FLOAT_EQ(Total_score, 200.0f / 3.0f);
  });
  // This mark is left ungraded to show that Reset Score clears the choices along with the score.
  Click(kChoice[2]);
  Click(kResetScore);
  Run();
  EXPECT_EQ(score_fields(), "  0|  0|  0");
  EXPECT_EQ(Total_score, 0.0f);
  EXPECT_EQ(button2, 0);
  EXPECT_EQ(vk::screen_text(5, 31, 3), "( )");
}

TEST_F(StudyTest, ResetChoiceKeepsThePageAndGradingNothingRedrawsIt) {
  Start({One(3), {.number = 5, .subject = 1, .text = "Question five"}});
  Click(kChoice[4]);
  Click(kNext);  // question 5, drawn without the instruction block
  Click(kResetChoice);
  input().then([] {
    EXPECT_EQ(button4, 0);
    EXPECT_EQ(vk::screen_text(9, 31, 3), "( )");
    // Still without the block: Reset Choice unmarks the choices but does not redraw the page.
    EXPECT_EQ(page_row(10), "");
  });
  Click(kGrade);  // nothing marked: no key wait, the page comes back whole
  Run();
  EXPECT_EQ(page_row(3), "  Question five");
  EXPECT_EQ(page_row(10), kInstruction);
  EXPECT_EQ(score_fields(), "  0|  0|  0");
  EXPECT_EQ(message_line(), std::string(24, ' '));  // grading blanks the search line
}

TEST_F(StudyTest, UnreadPageIsNotGraded) {
  Start({One(3)}, 100);
  Click(kLast);  // 306 lies beyond this bank's end
  input().then([] {
    EXPECT_EQ(file_error, -1);
    EXPECT_EQ(page_row(2), "  Not a valid question number!");
  });
  Click(kChoice[1]);
  Click(kGrade);  // no key wait follows
  Run();
  EXPECT_EQ(score_fields(), "  0|  0|  0");
  EXPECT_EQ(button1, 0);
  EXPECT_EQ(vk::screen_text(3, 31, 3), "( )");
  for (int r = 0; r < 10; ++r) EXPECT_EQ(page_row(r), "") << r;
}

TEST_F(StudyTest, KeyWaitIgnoresMovesAndSwallowsTheEndingPress) {
  Start({One(3)});
  Click(kChoice[3]);
  Click(kGrade);
  input().move(20, 40).release(20, 40).drag(21, 41);
  input().then([] {  // still waiting on the praise
    EXPECT_EQ(page_row(1), "  Question   1  Choice 3 selected  You got this one right!");
  });
  // The press ends the wait; its release finds Reset Score without the focus.
  Click(kResetScore);
  Run();
  EXPECT_EQ(page_row(10), kInstruction);
  // Had the press reached Reset Score, the tally would be back at zero.
  EXPECT_EQ(score_fields(), "  1|  1|100");
}

TEST_F(StudyTest, KeyWaitEndings) {
  Start({});
  // The script is queued first and get_a_key is then called directly, without the event loop. Four
  // calls take the four entries in order, and the fifth finds none left.
  input().key(vckey.abort).double_click(5, 5).key(vckey.help);
  input().press(0, 0);
  EXPECT_EQ(get_a_key(), 0x1B);
  EXPECT_EQ(get_a_key(), 1032);
  EXPECT_EQ(get_a_key(), 0x13B);
  EXPECT_EQ(get_a_key(), 1025);
  EXPECT_EQ(get_a_key(), 0);  // input has ended: as for the quit message
}

}  // namespace
}  // namespace vktest
