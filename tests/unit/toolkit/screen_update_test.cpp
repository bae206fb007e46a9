// When the event loop brings the terminal up to date: once per input event
// however much a handler draws, and at once for a status text written before
// work goes on, whether the press came from a key or the mouse.
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

vk::HeadlessBackend* g_input = nullptr;
std::string g_status_when_work_began;
bool g_drawing_shown_early = false;

// Draws a lot, then writes a notice and looks at what the terminal has at
// the moment the work would begin.
int busy_handler(VCOBJ obj) {
  for (int i = 0; i < 5; ++i) {
    vcWinAtSay(vcObjWin(obj), 5, 2 + i, "x");
    vcUpdateVIO();
  }
  g_drawing_shown_early = g_input->presented().at(6, 3).ch == 'x';
  vcStatSay("Searching...", 0x1F);
  std::string row;
  for (int c = 1; c <= 12; ++c) row.push_back(static_cast<char>(g_input->presented().at(24, c).ch));
  g_status_when_work_began = row;
  vcWinAtSay(vcObjWin(obj), 6, 2, "done");
  return 0;
}

class ScreenUpdateTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_input = &input();
    g_status_when_work_began.clear();
    g_drawing_shown_early = true;
    vcStatOpen(24, 0, 24, 79, "", 0, 1, nullptr);
    win = vcWinOpenX(0, 0, 11, 79, "", 0, 0, 0, vcStdBorder(), vcColorFromID(4));
    vcPushBtnX(win, 1, 1, " Go ", busy_handler, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
               nullptr);
    vcStartForm(win, nullptr);
  }
  VCWIN win = nullptr;
};

struct PressCase {
  const char* name;
  bool mouse;
};

class PressedBy : public ScreenUpdateTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressedBy, ShowsTheNoticeBeforeTheWorkAndTheRestOnce) {
  if (GetParam().mouse)
    input().click(2, 3);  // " Go "
  else
    input().key(vckey.retkey);
  const int before = input().present_count();
  vcProcessEvents();
  EXPECT_EQ(g_status_when_work_began, "Searching...");
  EXPECT_FALSE(g_drawing_shown_early);  // held back for the one present
  EXPECT_EQ(input().presented().at(7, 3).ch, 'd');
  // One present before each wait for input (a click is two events) and the
  // notice's own: never one per drawing call.
  const int waits = GetParam().mouse ? 3 : 2;
  EXPECT_EQ(input().present_count() - before, waits + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PressedBy,
                         ::testing::Values(PressCase{"Key", false}, PressCase{"Mouse", true}),
                         vktest::CaseName());

TEST_F(ScreenUpdateTest, OutsideTheLoopDrawingShowsAtOnce) {
  const int before = input().present_count();
  vcWinAtSay(win, 3, 2, "now");
  vcUpdateVIO();
  EXPECT_EQ(input().present_count(), before + 1);
  EXPECT_EQ(input().presented().at(4, 3).ch, 'n');
}

}  // namespace
