// What the user sees when the program starts, and the run as a whole.
#include <gtest/gtest.h>

#include "bank/globals.h"
#include "editor/edit_form.h"
#include "screens/control_window.h"
#include "screens/info_box.h"
#include "screens/program.h"
#include "study/grading.h"
#include "study/navigation.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

using StartupTest = ProgramTest;

uint8_t attr_at(int row, int col) {
  return vk::screen_cell(row, col).attr;
}

// Every cell of [col, col + len) of the row has the attribute.
::testing::AssertionResult span_has(int row, int col, int len, uint8_t attr) {
  // Stops at the first cell that differs, so that the message names it. A len of 0 checks no cell
  // and succeeds.
  for (int c = col; c < col + len; ++c) {
    if (attr_at(row, c) != attr) {
      return ::testing::AssertionFailure() << "cell (" << row << ", " << c << ") has 0x" << std::hex
                                           << int(attr_at(row, c)) << ", expected 0x" << int(attr);
    }
  }
  return ::testing::AssertionSuccess();
}

// Builds runs of box-drawing characters: "─" takes several bytes in UTF-8, so the std::string(n,
// char) constructor cannot repeat it. An n of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Two questions of subject 1 and one of subject 2, so the section count with subject 1 selected is
// 2. Fields left out here take the fixture's defaults, such as the choices "First" to "Fourth".
std::vector<FixtureQuestion> small_bank() {
  return {{.number = 1, .subject = 1, .text = "What is the question?"},
          {.number = 2, .subject = 1},
          {.number = 3, .subject = 2}};
}

TEST_F(StartupTest, ScreenAfterStartUp) {
  bank(small_bank());
  // Set in the callback and checked after the run: without it the test would pass even if the
  // callback, which holds the screen checks, had not been reached.
  bool seen = false;
  input().then([&] {
    seen = true;
    EXPECT_EQ(screen_rows(0, 11),
              "┌────────────────────────────── VEK Study Guide ───────────────────────────────┐\n"
              "│      Study Subjects            Reset Choice      Author Info    Reset Score  │\n"
              "│ ┌───────────────────────┐                          _______________________   │\n"
              "│ │ CORE                  ↑    ( ) Choice 1 or A      Questions answered   0   │\n"
              "│ │ TYPE I QUESTIONS      ■                                       Points   0   │\n"
              "│ │ TYPE II QUESTIONS     ↓    ( ) Choice 2 or B       Session Score >>>   0   │\n"
              "│ └───────────────────────┘                          _______________________   │\n"
              "│                              ( ) Choice 3 or C    This section contains   2  │\n"
              "│     <PREV     NEXT>                               questions!                 │\n"
              "│                              ( ) Choice 4 or D                               │\n"
              "│     < BOF     EOF >           Edit Data          Get/Grade Question   Quit   │\n"
              "└──────────────────────────────────────────────────────────────────────────────┘");
    // The page is shown from its top; column 0 belongs to no window.
    EXPECT_EQ(trimmed_row(12), " ┌" + repeat("─", 77) + "┐");
    // Sixteen columns up to the question number and 63 blanks fill columns 0 to 78, which puts the
    // scroll bar's thumb on column 79. On row 14, just under the up arrow, it stands for the top
    // of the page.
    EXPECT_EQ(trimmed_row(14), " │  Question   1" + std::string(63, ' ') + "■");
    EXPECT_EQ(vk::screen_text(16, 0, 30), " │  What is the question?     ");
    EXPECT_EQ(vk::screen_text(18, 0, 12), " │  First   ");
    EXPECT_EQ(vk::screen_text(19, 0, 12), " │  Second  ");
    EXPECT_EQ(vk::screen_text(20, 0, 12), " │  Third   ");
    EXPECT_EQ(vk::screen_text(21, 0, 12), " │  Fourth  ");
    EXPECT_EQ(vk::screen_text(13, 79, 1), "↑");
    EXPECT_EQ(vk::screen_text(22, 79, 1), "↓");
    EXPECT_EQ(trimmed_row(24), " Select the subject to study");

    EXPECT_TRUE(span_has(0, 31, 17, 0x1F)) << "title";
    EXPECT_TRUE(span_has(0, 0, 31, 0x1B)) << "border";
    EXPECT_TRUE(span_has(1, 1, 6, 0x1B)) << "interior";
    EXPECT_TRUE(span_has(1, 7, 14, 0x1B)) << "Study Subjects";
    EXPECT_TRUE(span_has(3, 3, 23, 0x4F)) << "focused highlight";
    EXPECT_TRUE(span_has(4, 3, 23, 0x70)) << "other items";
    EXPECT_TRUE(span_has(3, 31, 17, 0x30)) << "radio button";
    EXPECT_TRUE(span_has(10, 71, 7, 0x20)) << "Quit";
    EXPECT_TRUE(span_has(1, 32, 14, 0x20)) << "Reset Choice";
    EXPECT_TRUE(span_has(3, 54, 18, 0x1B)) << "score panel";
    EXPECT_TRUE(span_has(7, 74, 3, 0x1E)) << "section count";
    EXPECT_TRUE(span_has(7, 52, 21, 0x1B)) << "section count text";
    EXPECT_TRUE(span_has(14, 4, 8, 0x07)) << "Question";
    EXPECT_TRUE(span_has(14, 13, 3, 0x07)) << "question number";
    // Attribute 0x00 belongs to cells that were erased and not written since; the text, from
    // column 4 on, has 0x07.
    EXPECT_TRUE(span_has(14, 2, 2, 0x00)) << "erased page";
    EXPECT_TRUE(span_has(24, 0, 80, 0x1F)) << "status line";

    EXPECT_EQ(vcCurrentWin(), vcWinFromID(kControlWindowId));
    EXPECT_EQ(SavedQuestionValue, 1);
    EXPECT_EQ(Not_Completed, TRUE);
    EXPECT_EQ(file_error, 0);
  });
  EXPECT_EQ(vekstudy_main(), 0);
  EXPECT_TRUE(seen);
}

// Compares the control window's objects by their position in the form. The order matters beyond
// the layout, because Tab follows it: from the subject list at index 0, eight Tabs reach NEXT> at
// index 8.
TEST_F(StartupTest, ControlWindowObjectsInCreationOrder) {
  struct Expected {
    // Positions are relative to the window's interior, one less than on the screen: the list box
    // at row 1, column 1 has its corner on screen row 2, column 2.
    int row, col, width;
    uint32_t flags;
    const char* help;
  };
  // What each button runs, and that Quit is found by its ID, the tests of
  // those commands show by pressing them.
  const Expected expected[] = {
      {1, 1, 25, 0x100002, "DATA_ENTRY"}, {2, 30, 17, 0x40002, ""},
      {4, 30, 17, 0x40002, ""},           {6, 30, 17, 0x40002, ""},
      {8, 30, 17, 0x40002, ""},           {0, 31, 14, 0x20002, "DATA_ENTRY"},
      {0, 64, 13, 0x20002, "DATA_ENTRY"}, {7, 4, 7, 0x20002, "DATA_ENTRY"},
      {7, 14, 7, 0x20002, "DATA_ENTRY"},  {9, 4, 7, 0x20002, "DATA_ENTRY"},
      {9, 14, 7, 0x20002, "DATA_ENTRY"},  {9, 49, 20, 0x20002, "DATA_ENTRY"},
      {0, 49, 13, 0x20002, "DATA_ENTRY"}, {9, 30, 11, 0x20002, "DATA_ENTRY"},
      {9, 70, 7, 0x20002, "DATA_ENTRY"},
  };
  bank(small_bank());
  start();
  VCWIN control = vcWinFromID(kControlWindowId);
  ASSERT_EQ(control->form.objects.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("object " + std::to_string(i + 1));
    const auto& obj = *control->form.objects[i];
    const Expected& e = expected[i];
    EXPECT_EQ(obj.row, e.row);
    EXPECT_EQ(obj.col, e.col);
    EXPECT_EQ(obj.width(), e.width);
    EXPECT_EQ(obj.flags, e.flags);
    EXPECT_EQ(obj.help, e.help);
  }
  // The global pointers refer to objects the form owns. Index 0 is the list box, so the choices
  // take 1 to 4.
  EXPECT_EQ(rb1_obj, control->form.objects[1].get());
  EXPECT_EQ(rb4_obj, control->form.objects[4].get());
}

TEST_F(StartupTest, InstructionBlockBelowTheChoices) {
  bank(small_bank());
  start();
  // page_row counts from the top of the page: row 8 is screen row 21 at start-up. Rows 10 to 14
  // would fall on screen rows 23 to 27, below the view port, so the block is read from the page
  // and not from the visible screen.
  EXPECT_EQ(page_row(8), "  Fourth");
  EXPECT_EQ(page_row(9), "");
  EXPECT_EQ(page_row(10), "       * Click on the corrosponding \"Choice\"");
  EXPECT_EQ(page_row(11), "         to select your answer - grade by pressing");
  EXPECT_EQ(page_row(12), "         the \"Get/Grade Question\" pushbutton.");
  EXPECT_EQ(page_row(13), "       * You can redraw the question also by selecting");
  EXPECT_EQ(page_row(14), "         \"Get/Grade Question\" without selecting any choices.");
  EXPECT_EQ(page_row(15), "");
}

TEST_F(StartupTest, EscEndsTheRunAtOnce) {
  bank(small_bank());
  bool went_on = false;
  // The callback and the 'x' behind Esc must stay unread: if the loop went on after Esc, went_on
  // would be set. The Tab moves the focus off the subject list first, so Esc is tried from another
  // object.
  input().key(vckey.nextfld).key(vckey.abort).then([&] { went_on = true; }).key('x');
  leave_script_unread();
  EXPECT_EQ(vekstudy_main(), 0);
  EXPECT_FALSE(went_on);
  EXPECT_FALSE(input().script_done()) << "the run ended at Esc";
}

TEST_F(StartupTest, EscInTheQuestionWindowGoesBackWithoutQuitting) {
  bank(small_bank());
  start();
  bool still_running = false, went_on = false;
  input().click(16, 40).key(vckey.abort).then([&] {
    still_running = true;
    EXPECT_EQ(vcCurrentWin(), vcWinFromID(kControlWindowId));
  });
  // Back in the control window, Esc is Quit again.
  input().key(vckey.abort).then([&] { went_on = true; });
  leave_script_unread();
  loop();
  EXPECT_TRUE(still_running);
  EXPECT_FALSE(went_on);
  EXPECT_EQ(status_row(), " End the program");
}

TEST_F(StartupTest, MissingBankLeavesTheControlWindowWorking) {
  // No bank() call comes before this, so there is no data file to open.
  start();
  loop();
  EXPECT_EQ(vk::screen_text(15, 4, 52), "Data file corrupt or missing...or can't run from CD.");
  EXPECT_EQ(file_error, -1);
  EXPECT_EQ(vk::screen_text(7, 52, 25), "This section contains   0");
  EXPECT_EQ(status_row(), " Select the subject to study");

  bool went_on = false;
  // From the subject list, four Tabs pass over the choices and the fifth lands on Reset Choice,
  // object 5 counted from 0.
  for (int i = 0; i < 5; ++i) input().key(vckey.nextfld);
  input().then([&] {
    EXPECT_EQ(status_row(), " Resets choice..select new choice and press Get/Grade (key R)");
  });
  input().key(vckey.abort).then([&] { went_on = true; });
  leave_script_unread();
  // The loop is entered a second time on the same windows: the first call returned because its
  // script was empty, not because the program had quit.
  loop();
  EXPECT_FALSE(went_on);
  EXPECT_EQ(status_row(), " End the program");
}

TEST_F(StartupTest, SecondMainControlFormOnlySelects) {
  bank(small_bank());
  start();
  VCWIN control = vcWinFromID(kControlWindowId);
  const std::size_t objects = control->form.objects.size();
  input().press(16, 40).release(16, 40);  // into the question window
  loop();
  ASSERT_EQ(vcCurrentWin(), vcWinFromID(kQuestionWindowId));

  const int result = MainControlForm();
  EXPECT_EQ(vcCurrentWin(), control);
  EXPECT_EQ(vcWinFromID(kControlWindowId), control);
  EXPECT_EQ(control->form.objects.size(), objects);

  // The result is that of selecting the window.
  vcSendMsg(VCM_SELECT, vcWinFromID(kQuestionWindowId), 0, 0, 0);
  // The question window was made current again just before, so this selection starts from the same
  // state as the MainControlForm call above.
  EXPECT_EQ(result, vcSendMsg(VCM_SELECT, control, 0, 0, 0));
}

TEST_F(StartupTest, ChoicesMarkOnPressAndStayMarked) {
  bank(small_bank());
  start();
  // Choice 2, choice 1, then choice 2 again. The third press leaves the mark set instead of
  // toggling it, and two choices stay marked side by side, so a question can be graded on several
  // marks.
  input().press(5, 40).release(5, 40).press(3, 40).release(3, 40).press(5, 40).release(5, 40);
  loop();
  EXPECT_EQ(button1, 1);
  EXPECT_EQ(button2, 1);
  EXPECT_EQ(button3, 0);
  EXPECT_EQ(vk::screen_text(3, 31, 4), "(*) ");
  EXPECT_EQ(vk::screen_text(5, 31, 4), "(*) ");
  EXPECT_EQ(vk::screen_text(7, 31, 4), "( ) ");
  EXPECT_EQ(attr_at(5, 32), 0x4F);  // focused: the mark cell only
  EXPECT_EQ(attr_at(5, 31), 0x30);
}

TEST_F(StartupTest, HelpKeyOpensTheHelpBoxUntilAKey) {
  bank(small_bank());
  start();
  loop();
  const std::string before = screen_rows(0, 24);
  bool open = false;
  input().key(vckey.help).then([&] {
    open = screen_rows(0, 24) != before && screen_rows(0, 24).find("F1") != std::string::npos;
  });
  // Queued after the callback, so the box is still open when the callback looks; this key then
  // closes it.
  input().key(' ');
  loop();
  EXPECT_TRUE(open);
  EXPECT_EQ(screen_rows(0, 24), before);
}

}  // namespace
}  // namespace vktest
