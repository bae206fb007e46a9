// Focus order of the control window, its status texts, and Esc from every object.
#include <gtest/gtest.h>

#include <string>

#include "bank/globals.h"
#include "support/program_fixture.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

// An object of the control window in focus order, with its status text, the
// screen cell that takes the focus colour, and the column of its row where
// the hidden cursor stands (a choice's mark, the highlighted subject's or a
// label's first letter) for a screen reader to read.
struct Stop {
  const char* name;
  std::string status;
  int row, col;
  int cursor_col;
};

const Stop kStops[] = {
    {"list box", " Select the subject to study", 3, 3, 4},
    {"Choice 1", "", 3, 32, 32},
    {"Choice 2", "", 5, 32, 32},
    {"Choice 3", "", 7, 32, 32},
    {"Choice 4", "", 9, 32, 32},
    {"Reset Choice", " Resets choice..select new choice and press Get/Grade", 1, 32, 33},
    {"Reset Score", " Press to clear the currently displayed score", 1, 65, 66},
    {"<PREV", " Get previous question searched by selection in listbox", 8, 5, 6},
    {"NEXT>", " Get next question searched by selection in listbox", 8, 15, 16},
    {"< BOF", " Move to the 1ST record of the data file", 10, 5, 6},
    {"EOF >", " Move to the LAST record of the data file", 10, 15, 16},
    {"Get/Grade", " Retrieves or Grades the currently selected question", 10, 50, 51},
    {"Author Info", " Information about the author of this program", 1, 50, 51},
    {"Edit Data", " Edit the current question and save it to the data file", 10, 31, 32},
    {"Quit", " End the program", 10, 71, 72},
};
constexpr int kStopCount = static_cast<int>(std::size(kStops));

// The status text is the stop's, the stop's cell alone shows the focus colour,
// and the hidden cursor stands on the stop.
void expect_focus_on(int i, const std::string& status, const vk::Frame& shown) {
  SCOPED_TRACE(kStops[i].name);
  EXPECT_EQ(status, kStops[i].status);
  EXPECT_FALSE(shown.cursor_visible);
  EXPECT_EQ(shown.cursor_row, kStops[i].row);
  EXPECT_EQ(shown.cursor_col, kStops[i].cursor_col);
  for (int j = 0; j < kStopCount; ++j) {
    const uint8_t attr = vk::screen_cell(kStops[j].row, kStops[j].col).attr;
    if (j == i) {
      EXPECT_EQ(attr, 0x4F) << kStops[j].name;
    } else {
      EXPECT_NE(attr, 0x4F) << kStops[j].name;
    }
  }
}

class FocusTest : public ProgramTest {
 protected:
  // Before each of kStopCount + 1 presses of `key`, the focus stands on stop expected(i).
  void ExpectWalk(int key, int (*expected)(int)) {
    bank({{.number = 1}});
    start();
    int checked = 0;
    for (int i = 0; i <= kStopCount; ++i) {
      input().then([this, i, expected, &checked] {
        expect_focus_on(expected(i), status_row(), input().presented());
        ++checked;
      });
      input().key(key);
    }
    loop();
    EXPECT_EQ(checked, kStopCount + 1);
  }
};

TEST_F(FocusTest, TabVisitsEveryObjectAndWraps) {
  ExpectWalk(vckey.nextfld, [](int i) { return i % kStopCount; });
}

TEST_F(FocusTest, ShiftTabGoesBackAndWraps) {
  ExpectWalk(vckey.prevfld, [](int i) { return (kStopCount - i) % kStopCount; });
}

class EscTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(EscTest, EscFromAnyObjectPressesQuit) {
  const int focused = GetParam();
  bank({{.number = 1}});
  start();
  for (int n = 0; n < focused; ++n) input().key(vckey.nextfld);
  input().then([&] { expect_focus_on(focused, status_row(), input().presented()); });
  bool went_on = false;
  input().key(vckey.abort).then([&] { went_on = true; });
  leave_script_unread();
  loop();
  EXPECT_FALSE(went_on) << "the run did not end";
  expect_focus_on(kStopCount - 1, status_row(), input().presented());
}

INSTANTIATE_TEST_SUITE_P(EveryObject, EscTest, ::testing::Range(0, kStopCount),
                         [](const auto& test) { return "focus" + std::to_string(test.param); });

}  // namespace
}  // namespace vktest
