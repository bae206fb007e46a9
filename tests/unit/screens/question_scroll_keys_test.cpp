// Scrolling the question window from the control window: PgUp and PgDn by a
// page from every control but the subject list (which they move), Ctrl-P and
// Ctrl-N by a row from every control, the focus staying where it was; none of
// them reaches the question window from a box, a key wait or the editor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "bank/globals.h"
#include "screens/question_window_keys.h"
#include "support/case_name.h"
#include "support/program_fixture.h"
#include "toolkit/cell.h"
#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace vktest {
namespace {

// A question of 400 characters: the page fills rows 1 to 23 of the 30-row
// buffer, so every position of the view port shows rows of its own.
const std::vector<FixtureQuestion> kLongQuestion = {
    {.number = 1, .text = std::string(200, 'a') + std::string(200, 'b')}};

constexpr ScreenCell kPage{16, 40};  // inside the question window
constexpr int kControls = 15;        // the control window's objects, the subject list first

int port_row() {
  return vcWinFromID(kQuestionWindowId)->port_row;
}

// The question window's first row as shown.
std::string first_shown_row() {
  std::string row = vk::screen_text(13, 2, 77);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The control window and the status line, cell by cell, with the cursor's
// place: what shows where the focus is.
struct ControlView {
  std::vector<vk::Cell> cells;
  int cursor_row = 0, cursor_col = 0;
  bool operator==(const ControlView&) const = default;
};

ControlView control_view(const vk::Frame& shown) {
  ControlView v;
  for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 24})
    for (int c = 0; c < vk::kScreenCols; ++c) v.cells.push_back(vk::screen_cell(r, c));
  v.cursor_row = shown.cursor_row;
  v.cursor_col = shown.cursor_col;
  return v;
}

struct KeyCase {
  const char* name;
  int key;
  int wheel_notches;   // the wheel scrolls first, 3 rows a notch, touching no focus
  int from_list;       // the port row after the key with the subject list focused
  int from_elsewhere;  // and with any other control focused
};

const KeyCase kKeys[] = {
    {"PgDn", vk::key::kPgDn, 0, 0, 10},
    {"PgUp", vk::key::kPgUp, 4, 12, 2},
    {"CtrlN", kRowDownKey, 0, 1, 1},
    {"CtrlP", kRowUpKey, 4, 11, 11},
};

using vktest::PrintTo;

class ScrollFromControl : public ProgramTest,
                          public ::testing::WithParamInterface<std::tuple<KeyCase, int>> {};

TEST_P(ScrollFromControl, ScrollsTheQuestionAndLeavesTheFocus) {
  // Not a structured binding: the lambdas below capture these, which Clang 14 refuses.
  const KeyCase& c = std::get<0>(GetParam());
  const int focused = std::get<1>(GetParam());
  bank(kLongQuestion);
  start();
  for (int i = 0; i < focused; ++i) input().key(vckey.nextfld);
  for (int i = 0; i < c.wheel_notches; ++i) input().wheel_down(kPage.row, kPage.col);
  const int before = 3 * c.wheel_notches;
  const int after = focused == 0 ? c.from_list : c.from_elsewhere;
  ControlView view;
  input().then([&] {
    ASSERT_EQ(port_row(), before);
    EXPECT_EQ(first_shown_row(), page_row(before));
    view = control_view(input().presented());
  });
  input().key(c.key);
  input().then([&] {
    EXPECT_EQ(port_row(), after);
    EXPECT_EQ(first_shown_row(), page_row(after));
    EXPECT_EQ(vcWinID(vcCurrentWin()), kControlWindowId);
    if (focused == 0 && (c.key == vk::key::kPgDn || c.key == vk::key::kPgUp)) {
      // The subject list took the key: PgDn moved its highlight off the top.
      if (c.key == vk::key::kPgDn) {
        EXPECT_TRUE(control_view(input().presented()) != view);
      }
    } else {
      EXPECT_TRUE(control_view(input().presented()) == view) << "the focus moved";
    }
  });
  loop();
}

INSTANTIATE_TEST_SUITE_P(KeysByControl, ScrollFromControl,
                         ::testing::Combine(::testing::ValuesIn(kKeys),
                                            ::testing::Range(0, kControls)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "_focus" +
                                  std::to_string(std::get<1>(test.param));
                         });

class QuestionScrollTest : public ProgramTest {};

// After a click into the question window the row keys scroll it there too.
TEST_F(QuestionScrollTest, RowKeysScrollInTheQuestionWindowToo) {
  bank(kLongQuestion);
  start();
  click(kPage);
  input().key(kRowDownKey).key(kRowDownKey).key(kRowUpKey);
  input().then([] {
    EXPECT_EQ(port_row(), 1);
    EXPECT_EQ(vcWinID(vcCurrentWin()), kQuestionWindowId);
  });
  loop();
}

struct OpenWait {
  const char* name;
  std::vector<int> keys;  // from the start, with the subject list focused
  ScreenCell press;       // then a click, unless row < 0
  int current_id;         // the window current once the scroll key is taken
};

const OpenWait kWaits[] = {
    {"HelpBox", {vk::key::kF1}, {-1, -1}, kControlWindowId},
    {"InformationBox", {}, kAuthorInfo, kControlWindowId},
    {"GradingResult", {'1', 'g'}, {-1, -1}, kControlWindowId},
    {"Editor", {}, kEditData, kEditWindowId},
};

class ScrollKeyInAWait : public ProgramTest,
                         public ::testing::WithParamInterface<std::tuple<OpenWait, int>> {};

TEST_P(ScrollKeyInAWait, NeverReachesTheQuestionWindow) {
  const OpenWait& w = std::get<0>(GetParam());
  const int key = std::get<1>(GetParam());
  bank(kLongQuestion);
  start();
  for (int k : w.keys) input().key(k);
  if (w.press.row >= 0) click(w.press);
  input().key(key);
  input().then([&] {
    EXPECT_EQ(port_row(), 0);
    EXPECT_EQ(vcWinID(vcCurrentWin()), w.current_id);
  });
  loop();
}

INSTANTIATE_TEST_SUITE_P(WaitsByKey, ScrollKeyInAWait,
                         ::testing::Combine(::testing::ValuesIn(kWaits),
                                            ::testing::Values(vk::key::kPgDn, kRowDownKey)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) == kRowDownKey ? "_CtrlN" : "_PgDn");
                         });

}  // namespace
}  // namespace vktest
