// Where the hidden cursor stands while a box or a key wait is open: on the
// first letter of the text it shows, so a screen reader reads it; and back on
// the focused control once it has closed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/program_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

struct BoxCase {
  const char* name;
  std::vector<int> keys;           // from the start, the subject list focused
  std::vector<ScreenCell> clicks;  // then these
  int row, col;                    // the cursor, hidden, while the box or wait is open
  const char* text;                // what stands there
  int after_row, after_col;        // the focused control's cell once it has closed
};

using vktest::PrintTo;

const BoxCase kBoxes[] = {
    {"HelpBox", {vk::key::kF1}, {}, 7, 11, "Tab, Shift-Tab", 3, 4},
    {"InformationBox", {}, {kAuthorInfo}, 3, 7, "You can contact", 1, 51},
    // The result stands on the page's title line, from its column 16: the
    // line is read from its first letter.
    {"RightAnswer", {'1', 'g'}, {}, 14, 4, "Question   1  Choice 1 selected", 3, 4},
    {"WrongAnswer", {'2', 'g'}, {}, 14, 4, "Question   1  Choice 2 selected", 3, 4},
    // Any key shows the explanation, from the window's row 1, column 2.
    {"Explanation", {'2', 'g', ' '}, {}, 14, 4, "Because it is.", 3, 4},
    // The editor's Clear: its notice over the edit window.
    {"ClearNotice", {}, {kEditData, kClear}, 6, 21, "Worksheet Cleared", 1, 25},
};

class CursorInABox : public ProgramTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CursorInABox, StandsOnItsFirstTextThenGoesBack) {
  const BoxCase& c = GetParam();
  bank({{.number = 1, .answer = 1}});
  start();
  for (int k : c.keys) input().key(k);
  for (const ScreenCell& at : c.clicks) click(at);
  input().then([&] {
    EXPECT_EQ(input().presented().cursor_row, c.row);
    EXPECT_EQ(input().presented().cursor_col, c.col);
    EXPECT_FALSE(input().presented().cursor_visible);
    const std::string text = c.text;
    EXPECT_EQ(vk::screen_text(c.row, c.col, static_cast<int>(text.size())), text);
  });
  input().key('x');  // closes it (a wrong answer's explanation waits for one more)
  if (std::string(c.name) == "WrongAnswer") input().key('x');
  input().then([&] {
    EXPECT_EQ(input().presented().cursor_row, c.after_row);
    EXPECT_EQ(input().presented().cursor_col, c.after_col);
  });
  loop();
}

INSTANTIATE_TEST_SUITE_P(Boxes, CursorInABox, ::testing::ValuesIn(kBoxes), vktest::CaseName());

}  // namespace
}  // namespace vktest
