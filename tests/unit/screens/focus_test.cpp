// Focus order of the control window, its status texts, and Esc from every object.
#include <gtest/gtest.h>

#include <string>

#include "bank/globals.h"
#include "support/program_fixture.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

// An object of the control window in focus order, with its status text and
// the screen cell that takes the focus colour.
struct Stop {
  const char* name;
  std::string status;
  int row, col;
};

const Stop kStops[] = {
    {"list box", " Select the subject to study", 3, 3},
    {"Choice 1", "", 3, 32},
    {"Choice 2", "", 5, 32},
    {"Choice 3", "", 7, 32},
    {"Choice 4", "", 9, 32},
    {"Reset Choice", " Resets choice..select new choice and press Get/Grade", 1, 32},
    {"Reset Score", " Press to clear the currently displayed score", 1, 65},
    {"<PREV", " Get previous question searched by selection in listbox", 8, 5},
    {"NEXT>", " Get next question searched by selection in listbox", 8, 15},
    {"< BOF", " Move to the 1ST record of the data file", 10, 5},
    {"EOF >", " Move to the LAST record of the data file", 10, 15},
    {"Get/Grade", " Retrieves or Grades the currently selected question", 10, 50},
    {"Author Info", " Information about the author of this program", 1, 50},
    {"Edit Data", " Edit the current question and save it to the data file", 10, 31},
    {"Quit", " End the program", 10, 71},
};
constexpr int kStopCount = static_cast<int>(std::size(kStops));

// The status text is the stop's and the stop's cell alone shows the focus colour.
void expect_focus_on(int i, const std::string& status) {
  SCOPED_TRACE(kStops[i].name);
  EXPECT_EQ(status, kStops[i].status);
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
      input().then([i, expected, &checked] {
        expect_focus_on(expected(i), status_row());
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
  input().then([&] { expect_focus_on(focused, status_row()); });
  bool went_on = false;
  input().key(vckey.abort).then([&] { went_on = true; });
  leave_script_unread();
  loop();
  EXPECT_FALSE(went_on) << "the run did not end";
  expect_focus_on(kStopCount - 1, status_row());
}

INSTANTIATE_TEST_SUITE_P(EveryObject, EscTest, ::testing::Range(0, kStopCount),
                         [](const auto& test) { return "focus" + std::to_string(test.param); });

}  // namespace
}  // namespace vktest
