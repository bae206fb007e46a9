// The urgent message box: its look, what closes it, and what it gives back.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vktest::screen_rows;

int g_pressed = 0;
int count_press(VCOBJ) {
  ++g_pressed;
  return 0;
}

// A window with a button under where the box opens, and the status line.
class UrgentTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_pressed = 0;
    w = form_window(0, 0, 23, 79, " Under ");
    vcAtSay(10, 20, "text under the box, text under the box");
    button = vcPushBtnX(w, 11, 36, " Under ", count_press, VCO_GROUP | VCO_ON_RELEASE, nullptr,
                        "Under status", "", nullptr);
    start_form(w);
    before = vktest::screen_rows(0, 24);
  }
  VCWIN w = nullptr;
  VCOBJ button = nullptr;
  std::string before;
};

// " Editor buffer is Full! " is 24 wide: a box of 28 columns, 6 rows,
// screen rows 9-14 and columns 26-53; OK at screen row 13, columns 38-41.
TEST_F(UrgentTest, ShowsTitleTextAndFocusedOkOverAShadow) {
  input().then([&] {
    EXPECT_EQ(vk::screen_text(9, 26, 28), "┌───────[ Message ]────────┐");
    EXPECT_EQ(vk::screen_text(11, 26, 28), "│  Editor buffer is Full!  │");
    EXPECT_EQ(vk::screen_text(13, 26, 28), "│            OK            │");
    EXPECT_EQ(vk::screen_text(14, 26, 28), "└──────────────────────────┘");
    for (int c = 38; c < 42; ++c) EXPECT_EQ(screen_cell(13, c).attr, 0x4F);
    EXPECT_EQ(screen_cell(11, 28).attr, 0x30);
    EXPECT_EQ(screen_cell(12, 54).attr, 0x08) << "shadow";
    EXPECT_EQ(screen_cell(15, 30).attr, 0x08) << "shadow";
  });
  input().key(vckey.retkey);
  EXPECT_EQ(vcUrgentMsg(" Editor buffer is Full! "), 0);
  EXPECT_TRUE(input().script_done());
}

struct CloseCase {
  const char* name;
  std::function<void(vk::HeadlessBackend&)> script;
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

class UrgentCloses : public UrgentTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UrgentCloses, AndGivesBackScreenAndFocus) {
  bool open_after = false;
  GetParam().script(input());
  input().then([&] { open_after = true; });
  vcUrgentMsg(" Editor buffer is Full! ");
  EXPECT_FALSE(open_after) << "the box read past its closing event";
  EXPECT_EQ(screen_rows(0, 24), before);
  EXPECT_EQ(vcCurrentWin(), w);
  EXPECT_EQ(w->focused(), button);
  EXPECT_EQ(g_pressed, 0) << "nothing under the box reacted";
  // What followed the closing event is left for the event loop.
  vcProcessEvents();
  EXPECT_TRUE(open_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrgentCloses,
    ::testing::Values(CloseCase{"Enter", [](auto& in) { in.key(0x0D); }},
                      CloseCase{"Space", [](auto& in) { in.key(' '); }},
                      CloseCase{"Esc", [](auto& in) { in.key(0x1B); }},
                      CloseCase{"ClickOnOk", [](auto& in) { in.click(13, 39); }},
                      // Keys other than these, clicks beside OK and presses that leave it wait on.
                      CloseCase{
                          "OtherInputFirst",
                          [](auto& in) {
                            in.key('a').key(0x09).click(12, 36).click(11, 39).press(13, 39).release(
                                12, 39);
                            in.press(12, 39).release(13, 39).key(0x0D);
                          }}),
    vktest::CaseName());

TEST_F(UrgentTest, AQuitWhileOpenClosesItAndReachesTheEventLoop) {
  vcPostMsg(VCM_QUIT, w, 0, 0, 0);
  input().key('z');
  vcUrgentMsg("Bye");
  EXPECT_EQ(screen_rows(0, 24), before);
  EXPECT_EQ(vcProcessEvents(), 0);
  EXPECT_FALSE(input().script_done()) << "the loop ended at the quit, before reading input";
}

}  // namespace
