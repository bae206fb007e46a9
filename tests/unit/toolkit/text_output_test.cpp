// Writing text into a window buffer: the cursor rules, the view port that
// follows the cursor, erase, and the off state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;

// The question window's shape: a 30 x 77 buffer seen through 10 rows.
class TextOutputTest : public vktest::HeadlessTest {
 protected:
  // The frame takes one cell on each side, so buffer cell (r, c) shows at screen (13 + r -
  // port_row, 2 + c). The screen positions in the tests below come from this sum. The 76 columns
  // asked for give way to the interior's 77.
  void SetUp() override {
    HeadlessTest::SetUp();
    win = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
    ASSERT_NE(win, nullptr);
  }
  // Reads the buffer, not the screen, so cells outside the view port and writes made while the
  // window is off can be checked too.
  char at(int r, int c) const { return static_cast<char>(win->buffer[win->cell_index(r, c)].ch); }
  VCWIN win = nullptr;
};

// One vcWinAtSay call. The text is a std::string so that control bytes go in with an explicit
// length.
struct Write {
  int row, col;
  std::string text;
};
// A buffer cell and the character expected there once all writes of the case are done.
struct Landing {
  int row, col;
  char ch;
};
// The last three fields are the cursor and the top row of the port after the final write, not
// after each one.
struct SayCase {
  const char* name;
  std::vector<Write> writes;
  std::vector<Landing> cells;
  int cur_row, cur_col, port_row;
};

TEST_F(TextOutputTest, CursorRules) {
  // The port moves no further than it must: row 25 becomes the last of 10 rows, 25 - 9 = 16, and
  // going back to row 2 makes that row the first. A start outside the buffer on either axis is
  // dropped as a whole, so {30, 5} after "abc" goes on at (0, 3), not at column 5.
  const SayCase cases[] = {
      {"wraps after the last column",
       {{0, 75, "abc"}},
       {{0, 75, 'a'}, {0, 76, 'b'}, {1, 0, 'c'}},
       1,
       1,
       0},
      {"after the last row comes (0, 0)",
       {{29, 70, "abcdefgh"}},
       {{29, 70, 'a'}, {29, 76, 'g'}, {0, 0, 'h'}},
       0,
       1,
       0},
      {"a start row outside goes on from the cursor",
       {{0, 0, "abc"}, {30, 5, "de"}},
       {{0, 3, 'd'}, {0, 4, 'e'}},
       0,
       5,
       0},
      {"a start column outside too", {{2, 0, "ab"}, {5, 77, "c"}}, {{2, 2, 'c'}}, 2, 3, 0},
      {"a negative start too", {{3, 4, "ab"}, {-1, 0, "c"}}, {{3, 6, 'c'}}, 3, 7, 0},
      {"control bytes are written as they stand",
       {{0, 0, std::string("\x1b\n\r\t", 4)}},
       {{0, 0, '\x1b'}, {0, 1, '\n'}, {0, 3, '\t'}},
       0,
       4,
       0},
      {"the port moves down with the cursor", {{25, 0, "z"}}, {{25, 0, 'z'}}, 25, 1, 16},
      {"and up again", {{25, 0, "z"}, {2, 0, "y"}}, {{2, 0, 'y'}}, 2, 1, 2},
      {"a text ending at a row's end moves the port to the next row",
       {{9, 0, std::string(77, 'q')}},
       {{9, 76, 'q'}},
       10,
       0,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vcWinErase(win, -1);
    // Erasing leaves cursor and port where they were, so they are put back by hand; otherwise a
    // case would start from the landing place of the one before.
    win->cur_row = win->cur_col = win->port_row = 0;
    for (const auto& w : c.writes) vcWinAtSay(win, w.row, w.col, w.text);
    for (const auto& l : c.cells) EXPECT_EQ(at(l.row, l.col), l.ch) << l.row << "," << l.col;
    EXPECT_EQ(win->cur_row, c.cur_row);
    EXPECT_EQ(win->cur_col, c.cur_col);
    EXPECT_EQ(win->port_row, c.port_row);
  }
}

TEST_F(TextOutputTest, APageWhoseCursorReachesRow26IsShownFromRow3AfterMovingUp14) {
  // Off holds back the drawing only: the cursor and the port still follow the writes, which is why
  // port_row is 17 (26 - 9) before the window is on again.
  vcWinOff(win);
  vcWinAtSay(win, 1, 2, "Question");
  vcWinAtSay(win, 3, 2, "text");
  vcWinAtSay(win, 26, 2, "last line");
  EXPECT_EQ(win->port_row, 17);
  vcWinMovePort(win, -14, 0);
  vcWinOn(win);
  EXPECT_EQ(win->port_row, 3);
  EXPECT_EQ(vk::screen_text(13, 2, 6), "  text");  // the title line is out of view
  // 3 - 14 would be negative, so the port stops at 0 and buffer row 1 with the title shows on
  // screen row 14.
  EXPECT_EQ(vcWinMovePort(win, -14, 0), 0);
  EXPECT_EQ(win->port_row, 0);
  EXPECT_EQ(vk::screen_text(14, 2, 10), "  Question");
}

TEST_F(TextOutputTest, MovePortIsClampedToTheBuffer) {
  // The last port row that still fills the view is 30 - 10 = 20; sideways there is 77 - 77 = 0 to
  // move.
  vcWinMovePort(win, 100, 5);
  EXPECT_EQ(win->port_row, 20);
  EXPECT_EQ(win->port_col, 0);  // buffer as wide as the interior
  vcWinMovePort(win, -3, 0);
  EXPECT_EQ(win->port_row, 17);
  vcWinMovePort(win, -100, -5);
  EXPECT_EQ(win->port_row, 0);
}

TEST_F(TextOutputTest, EraseBlanksEveryCellAndKeepsCursorAndPort) {
  vcWinAtSay(win, 20, 10, "text");
  const int port = win->port_row;
  // 0x00 is a real attribute here, black on black. The value that asks for the window's own text
  // attribute is -1, as the second erase shows with 0x07.
  vcWinErase(win, 0x00);
  for (const auto& cell : win->buffer) ASSERT_EQ(cell, (vk::Cell{' ', 0x00}));
  EXPECT_EQ(win->cur_row, 20);
  EXPECT_EQ(win->cur_col, 14);
  EXPECT_EQ(win->port_row, port);
  EXPECT_EQ(screen_cell(13, 2).attr, 0x00);
  // screen_cell() reads the composed screen, presented() the frame last handed to the backend;
  // both must have the change without an event loop running.
  EXPECT_EQ(input().presented().at(13, 2).attr, 0x00);  // shown at once
  vcWinErase(win, -1);
  EXPECT_EQ(win->buffer[0], (vk::Cell{' ', 0x07}));
}

TEST_F(TextOutputTest, OffKeepsTheOldScreenUntilTheLastOn) {
  vcWinAtSay(win, 0, 0, "old");
  vcWinOff(win);
  // Offs are counted: after two of them the first On changes nothing on screen, and the second
  // draws and presents.
  vcWinOff(win);
  vcWinErase(win, -1);
  vcWinAtSay(win, 0, 0, "new");
  EXPECT_EQ(vk::screen_text(13, 2, 3), "old");
  vcWinOn(win);
  EXPECT_EQ(vk::screen_text(13, 2, 3), "old");
  const int presents = input().present_count();
  vcWinOn(win);
  EXPECT_EQ(vk::screen_text(13, 2, 3), "new");
  EXPECT_GT(input().present_count(), presents);
  EXPECT_EQ(input().presented().at(13, 2).ch, 'n');
  // An extra On does not count below zero: one Off is enough again.
  vcWinOn(win);
  vcWinOff(win);
  vcWinAtSay(win, 0, 0, "off");
  EXPECT_EQ(vk::screen_text(13, 2, 3), "new");
}

TEST_F(TextOutputTest, AWindowOpenedOverAnOffWindowStillCloses) {
  vcWinAtSay(win, 0, 0, "old");
  vcWinOff(win);
  VCWIN box = vcWinOpenX(10, 10, 16, 30, "", VCW_SHADOW, 0, 0, vcStdBorder(), vcColorFromID(2));
  // Closing the box has to redraw what lay under it, and the window there is off. The cells come
  // back as last shown, with "old" and attribute 0x07.
  vcWinClose(box);
  EXPECT_EQ(vk::screen_text(13, 2, 3), "old");
  EXPECT_EQ(screen_cell(15, 12).attr, 0x07);
}

TEST_F(TextOutputTest, NumbersFollowTheSameRules) {
  // The number is passed by address with a type code, so the variable's type must match the code:
  // int16_t for VCN_INT16, float for VCN_FLOAT.
  const int16_t n = 7;
  vcAtSayNumX(win, 1, 11, &n, "999", VCN_INT16, 0x07, VC_DEFAULT_OUT);
  EXPECT_EQ(vk::screen_text(14, 13, 3), "  7");
  EXPECT_EQ(win->cur_col, 14);
  const float f = 50.0f;
  // The first number filled columns 11 to 13 and left the cursor at 14. This one starts there, at
  // screen column 2 + 14 = 16, in its own attribute 0x1E.
  vcAtSayNumX(win, 40, 0, &f, "###", VCN_FLOAT, 0x1E, VC_DEFAULT_OUT);  // row outside: goes on
  EXPECT_EQ(vk::screen_text(14, 16, 3), " 50");
  EXPECT_EQ(screen_cell(14, 18).attr, 0x1E);
}

TEST_F(TextOutputTest, CurrentWindowWritesUseItsTextAttribute) {
  // The new window becomes the current one, so the calls below, which name no window, write here
  // and not into win. Its interior starts at (1, 1), so (0, 6) shows at (1, 7).
  VCWIN ctl = vcCreateWin(nullptr, 0, 0, 11, 79, "", 0, 0, 0, vcStdBorder(), vcColorFromID(4), 101,
                          nullptr);
  vcAtSay(0, 6, "Study Subjects");
  const int16_t zero = 0;
  // This call has no attribute argument; the type code and the output flag share one argument, and
  // the colour comes from the window's scheme.
  vcAtSayNum(2, 72, &zero, "###", VCN_INT16 | VC_DEFAULT_OUT);
  EXPECT_EQ(vk::screen_text(1, 7, 14), "Study Subjects");
  EXPECT_EQ(screen_cell(1, 7).attr, 0x1B);
  EXPECT_EQ(vk::screen_text(3, 73, 3), "  0");
  EXPECT_EQ(screen_cell(3, 75).attr, 0x1B);
  EXPECT_EQ(vcCurrentWin(), ctl);
}

}  // namespace
