// Layout of the question page: rows of the choices, the title line, the
// instruction block and which part of the page is in view.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "page/question_page.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

constexpr const char* kFirstInstruction = "       * Click on the corrosponding \"Choice\"";

struct LayoutCase {
  const char* name;
  int text, c1, c2, c3, c4;  // lengths; the texts are runs of q, a, b, c, d
  int rows[4];               // expected rows of the four choices
  int instructions;          // expected row of the first instruction line
  int extra_row = -1;        // a row whose whole text is checked
  const char* extra = "";
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

const LayoutCase kLayouts[] = {
    {"short", 20, 5, 5, 5, 5, {5, 6, 7, 8}, 10},
    {"text79_spills_above_choice1", 79, 5, 5, 5, 5, {5, 6, 7, 8}, 10, 4, "qqqq"},
    {"text80", 80, 5, 5, 5, 5, {6, 7, 8, 9}, 11},
    {"text160", 160, 5, 5, 5, 5, {8, 9, 10, 11}, 13},
    {"text500_without_nul", 500, 5, 5, 5, 5, {16, 17, 18, 19}, 21},
    {"choice80", 20, 80, 5, 5, 5, {5, 7, 8, 9}, 11},
    {"empty_choice_still_takes_a_row", 20, 5, 0, 5, 5, {5, 6, 7, 8}, 10, 6, ""},
    {"choice76_spills_into_the_next", 20, 76, 5, 5, 5, {5, 6, 7, 8}, 10, 6, "a bbbbb"},
    {"choice4_spill_stays_above_block", 20, 5, 5, 5, 79, {5, 6, 7, 8}, 10, 9, "dddd"},
};

class LayoutTest : public ProgramTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, ChoicesAndInstructionsStandOnTheirRows) {
  const LayoutCase& c = GetParam();
  const std::string choices[4] = {text_of(c.c1, 'a'), text_of(c.c2, 'b'), text_of(c.c3, 'c'),
                                  text_of(c.c4, 'd')};
  bank({{.number = 1,
         .text = text_of(c.text, 'q'),
         .explanation = "EXPLAINED",
         .choice1 = choices[0],
         .choice2 = choices[1],
         .choice3 = choices[2],
         .choice4 = choices[3]}});
  start();

  EXPECT_EQ(page_row(1), "  Question   1");
  EXPECT_EQ(page_row(3).substr(0, 4), c.text > 0 ? "  qq" : "");
  for (int k = 0; k < 4; ++k) {
    const std::string& s = choices[k];
    if (s.empty()) continue;
    const std::size_t first_row = std::min<std::size_t>(s.size(), 75);
    // Columns 0 and 1 may hold the spill of the text above.
    EXPECT_EQ(page_row(c.rows[k]).substr(2, first_row), s.substr(0, first_row))
        << "choice " << k + 1;
  }
  EXPECT_EQ(page_row(c.instructions), kFirstInstruction);
  if (c.extra_row >= 0) {
    EXPECT_EQ(page_row(c.extra_row), c.extra);
  }
  for (int r = 0; r < 30; ++r) {
    EXPECT_EQ(page_row(r).find("EXPLAINED"), std::string::npos) << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LayoutTest, ::testing::ValuesIn(kLayouts), vktest::CaseName());

using PageTest = ProgramTest;

TEST_F(PageTest, QuestionNumberRightJustified) {
  bank({{.number = 7}});
  record = 7;
  start();
  EXPECT_EQ(vk::screen_text(14, 2, 14), "  Question   7");
  for (int c = 13; c <= 15; ++c) EXPECT_EQ(vk::screen_cell(14, c).attr, 0x07) << c;
}

TEST_F(PageTest, DeepPageIsShownFromRowThree) {
  // The block's last line lands on row 26: the port's top is 26 - 9 - 14.
  bank({{.number = 1, .text = text_of(480, 'q'), .choice1 = text_of(80, 'a')}});
  start();
  ASSERT_EQ(page_row(26), "         \"Get/Grade Question\" without selecting any choices.");
  EXPECT_EQ(vk::screen_text(13, 2, 77), "  " + text_of(75, 'q'));
  for (int r = 13; r <= 22; ++r) {
    EXPECT_EQ(vk::screen_text(r).find("Question"), std::string::npos) << "row " << r;
  }
}

TEST_F(PageTest, NewPageShownFromItsTopAfterScrolling) {
  bank({{.number = 1}, {.number = 2, .text = "The second one"}});
  start();
  for (int i = 0; i < 5; ++i) input().click(22, 79);  // the scroll bar's down arrow
  input().then([] {
    ASSERT_EQ(vk::screen_text(13, 2, 10), "  First   ") << "the page did not scroll";
    record = 2;
    WriteToWindow(vcWinFromID(kControlWindowId));
    EXPECT_EQ(vk::screen_text(14, 2, 14), "  Question   2");
    EXPECT_EQ(vk::screen_text(16, 2, 16), "  The second one");
  });
  loop();
}

class MarkedTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(MarkedTest, AnyMarkLeavesOutTheInstructions) {
  bank({{.number = 1}});
  start();
  int16_t* marks[] = {&button1, &button2, &button3, &button4};
  *marks[GetParam()] = 1;
  WriteToWindow(vcWinFromID(kControlWindowId));
  EXPECT_EQ(page_row(8), "  Fourth");
  for (int r = 9; r < 30; ++r) EXPECT_EQ(page_row(r), "") << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(EachChoice, MarkedTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace vktest
