// Keys and the wheel in the question window: they scroll it as its scroll bar
// does, Tab, Shift-Tab and Esc give the control window back its focus, and
// no key there ends the program.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/screen_runs.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace vktest {
namespace {

// Cells of the question window: its interior, and its scroll bar's up arrow,
// top and bottom track cells and down arrow.
constexpr ScreenCell kPage{16, 40};
constexpr ScreenCell kBarUp{13, 79};
constexpr ScreenCell kTrackTop{14, 79};
constexpr ScreenCell kTrackBottom{21, 79};
constexpr ScreenCell kBarDown{22, 79};

// A question of 400 characters: the page fills rows 1 to 23 of the 30-row
// buffer (text, choices from row 14, the instruction block on rows 19 to 23),
// so that every position of the view port shows a page of its own.
const std::vector<FixtureQuestion> kOneQuestion = {
    {.number = 1, .text = std::string(200, 'a') + std::string(200, 'b')}};

class QuestionWindowTest : public ScreenRunTest {
 protected:
  std::string run(const Script& setup, const Script& action,
                  const std::function<void()>& at_end = {}) {
    return ScreenRunTest::run(kOneQuestion, setup, action, at_end);
  }
};

struct ScrollCase {
  const char* name;
  std::vector<ScreenCell> before;  // bar clicks that move the page first
  int key;
  std::vector<ScreenCell> bar;  // the bar clicks the key stands for
};
using vktest::PrintTo;

const ScrollCase kScrollCases[] = {
    {"DownByARow", {}, vk::key::kDown, {kBarDown}},
    {"UpByARow", {kTrackBottom}, vk::key::kUp, {kBarUp}},
    {"PageDown", {}, vk::key::kPgDn, {kTrackBottom}},
    {"PageUp", {kTrackBottom, kTrackBottom}, vk::key::kPgUp, {kTrackTop}},
    {"EndToTheBottom", {kBarDown}, vk::key::kEnd, {kTrackBottom, kTrackBottom}},
    {"HomeToTheTop", {kTrackBottom, kBarDown}, vk::key::kHome, {kTrackTop, kBarUp}},
    {"UpAtTheTopStays", {}, vk::key::kUp, {kBarUp}},
    {"PageDownAtTheBottomStays", {kTrackBottom, kTrackBottom}, vk::key::kPgDn, {kTrackBottom}},
};

class ScrollKey : public QuestionWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollKey, MovesThePageAsTheScrollBarDoes) {
  const ScrollCase& c = GetParam();
  const Script setup = then(click(kPage), clicks(c.before));
  const std::string by_key = run(setup, key_codes({c.key}));
  EXPECT_EQ(by_key, run(setup, clicks(c.bar)));
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollKey, ::testing::ValuesIn(kScrollCases), vktest::CaseName());

// The keys really move the page: every one of them from where it can.
TEST_F(QuestionWindowTest, EachScrollKeyChangesThePage) {
  const std::string top = run(click(kPage), nothing());
  for (int key : {vk::key::kDown, vk::key::kPgDn, vk::key::kEnd})
    EXPECT_TRUE(run(click(kPage), key_codes({key})) != top) << key;
  const Script at_bottom = then(click(kPage), key_codes({vk::key::kEnd}));
  const std::string bottom = run(at_bottom, nothing());
  for (int key : {vk::key::kUp, vk::key::kPgUp, vk::key::kHome})
    EXPECT_TRUE(run(at_bottom, key_codes({key})) != bottom) << key;
  EXPECT_EQ(run(at_bottom, key_codes({vk::key::kHome})), top);
}

// Tab, Shift-Tab and Esc: the control window is current again with the focus
// where it was (here NEXT>, reached by Tab before the click), and the run goes on.
struct BackCase {
  const char* name;
  int key;
};

class BackKey : public QuestionWindowTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, GivesTheControlWindowItsFocusBack) {
  const std::vector<int> to_next(8, vk::key::kTab);
  const Script setup = then(key_codes(to_next), click(kPage));
  bool control_current = false;
  std::string status;
  const std::string back = run(setup, key_codes({GetParam().key}), [&] {
    control_current = vcCurrentWin() == vcWinFromID(kControlWindowId);
    status = trimmed_row(24);
  });
  EXPECT_TRUE(control_current);
  EXPECT_EQ(status, " Get next question searched by selection in listbox");
  // As the screen was before the click into the question window.
  EXPECT_EQ(back, run(key_codes(to_next), nothing()));
  // The next Tab goes on from NEXT>, as it would have without the detour.
  EXPECT_EQ(run(setup, key_codes({GetParam().key, vk::key::kTab})),
            run(key_codes(to_next), key_codes({vk::key::kTab})));
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKey,
                         ::testing::Values(BackCase{"Tab", vk::key::kTab},
                                           BackCase{"ShiftTab", vk::key::kShiftTab},
                                           BackCase{"Esc", vk::key::kEsc}),
                         vktest::CaseName());

// No key in the question window ends the run or acts on the control window:
// Esc goes back instead of quitting, the letters that press controls and the
// rest do nothing there.
TEST_F(QuestionWindowTest, NoKeyEndsTheProgram) {
  bool ran_to_the_end = false;
  const std::string quiet = run(click(kPage), nothing());
  EXPECT_EQ(run(click(kPage), then(keys("ngr1aq \r"), key_codes({vk::key::kF1, vk::key::kLeft})),
                [&] { ran_to_the_end = vcCurrentWin() == vcWinFromID(kQuestionWindowId); }),
            quiet);
  EXPECT_TRUE(ran_to_the_end);
  bool still_running = false;
  const Script esc_twice =
      then(key_codes({vk::key::kEsc}), then(click(kPage), key_codes({vk::key::kEsc})));
  run(click(kPage), esc_twice, [&] { still_running = true; });
  EXPECT_TRUE(still_running) << "Esc from the question window ended the run";
}

// The wheel over the question window scrolls it by three rows a notch while
// the control window stays current with its focus; elsewhere it does nothing.
TEST_F(QuestionWindowTest, WheelScrollsFromAnywhere) {
  auto wheel = [](bool down, ScreenCell at, int notches) -> Script {
    return [=](vk::HeadlessBackend& in) {
      for (int i = 0; i < notches; ++i)
        down ? in.wheel_down(at.row, at.col) : in.wheel_up(at.row, at.col);
    };
  };
  const Script three_down = key_codes({vk::key::kDown, vk::key::kDown, vk::key::kDown});
  bool control_current = false;
  const std::string wheeled = run(nothing(), wheel(true, kPage, 1), [&] {
    control_current = vcCurrentWin() == vcWinFromID(kControlWindowId);
  });
  EXPECT_TRUE(control_current);
  EXPECT_EQ(wheeled, run(click(kPage), then(three_down, key_codes({vk::key::kEsc}))));
  EXPECT_EQ(run(wheel(true, kPage, 2), wheel(false, kBarUp, 1)),
            run(click(kPage), then(three_down, key_codes({vk::key::kEsc}))));
  EXPECT_EQ(run(nothing(), wheel(true, ScreenCell{5, 40}, 3)), run(nothing(), nothing()));
}

}  // namespace
}  // namespace vktest
