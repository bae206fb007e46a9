// A window's scroll bar: drawn in the right border, moved by the mouse.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_fixture.h"
#include "toolkit/form.h"
#include "toolkit/headless.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_text;

// Drives a window's scroll bar with queued mouse events and reads back the port position and the
// drawn cells, then checks the offset arithmetic alone and the text cursor of a focused object.
// The fixture's window spans screen rows 12 to 23, so inside its border it shows 10 of its 30 rows
// and the port runs from 0 to 20. The bar's 10 cells are two arrows and 8 cells of track, and
// these constants must follow the window's corners.
constexpr int kBar = 79, kUp = 13, kDown = 22;  // the question window's bar on screen

class ScrollBarTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    win = vcCreateWin(nullptr, 12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(),
                      vcColorFromID(1), 102, nullptr);
    for (int r = 0; r < 30; ++r) vcWinAtSay(win, r, 0, "row " + std::to_string(r));
    // Moves are relative and stop at the ends, so -30 puts the port at row 0 from wherever it
    // stands.
    vcWinMovePort(win, -30, 0);
  }
  std::string bar() const {
    std::string out;
    for (int r = kUp; r <= kDown; ++r) out += screen_text(r, kBar, 1);
    return out;
  }
  VCWIN win = nullptr;
};

TEST_F(ScrollBarTest, ArrowsAtTheEndsAndTheSliderAtThePortsPosition) {
  EXPECT_EQ(bar(), "↑■░░░░░░░↓");
  EXPECT_EQ(vk::screen_cell(kUp + 1, kBar).attr, 0x07);
  vcWinMovePort(win, 20, 0);
  EXPECT_EQ(bar(), "↑░░░░░░░■↓");
  // Halfway, 10 * 7 / 20 = 3.5 rounds up to offset 4 on the track.
  vcWinMovePort(win, -10, 0);
  EXPECT_EQ(bar(), "↑░░░░■░░░↓");
}

TEST_F(ScrollBarTest, ArrowsMoveOneRowAndTheTrackOnePage) {
  struct Case {
    int start_port, row, port_after;
  };
  // A page is the 10 visible rows, cut off at the ends: from 15 a press below the slider gives 20,
  // not 25.
  const Case cases[] = {
      {0, kDown, 1},    {5, kUp, 4},       {0, kUp, 0},      {20, kDown, 20},
      {0, kUp + 5, 10}, {20, kUp + 2, 10}, {15, kUp + 1, 5}, {15, kDown - 1, 20},
  };
  for (const auto& c : cases) {
    // The cases share one window, so the move is worked out from where the last one left the port.
    vcWinMovePort(win, c.start_port - win->port_row, 0);
    input().click(c.row, kBar);
    vcProcessEvents();
    EXPECT_EQ(win->port_row, c.port_after) << "from " << c.start_port << " at row " << c.row;
  }
  EXPECT_EQ(screen_text(13, 2, 6), "row 20");
}

TEST_F(ScrollBarTest, DraggingTheSliderMovesThePortProportionally) {
  // Three cells down the track is 3 * 20 / 7 = 8.57, rounded to 9. The check is queued so that it
  // sees the port before the next drag.
  input().press(kUp + 1, kBar).drag(kUp + 4, kBar).then([&] { EXPECT_EQ(win->port_row, 9); });
  input().drag(kDown + 3, 40).then([&] { EXPECT_EQ(win->port_row, 20); });  // past the end
  // Were the slider still held, this drag to the top of the track would bring the port back to 0.
  input().release(kDown + 3, 40).drag(kUp + 1, kBar);                       // no longer held
  vcProcessEvents();
  EXPECT_EQ(win->port_row, 20);
}

TEST_F(ScrollBarTest, APressInTheBorderElsewhereDoesNothing) {
  input().click(12, 40).click(18, 1).click(23, 79);
  vcProcessEvents();
  EXPECT_EQ(win->port_row, 0);
}

TEST(ScrollBarGeometry, SliderOffsetsAndBack) {
  EXPECT_EQ(vk::slider_offset(0, 20, 8), 0);
  EXPECT_EQ(vk::slider_offset(20, 20, 8), 7);
  EXPECT_EQ(vk::slider_offset(5, 0, 8), 0);  // nothing to scroll
  EXPECT_EQ(vk::slider_offset(1, 1, 1), 0);
  // 21 positions share 8 cells, so only the trip from offset to position and back can be exact.
  for (int off = 0; off < 8; ++off)
    EXPECT_EQ(vk::slider_offset(vk::position_for_offset(off, 20, 8), 20, 8), off);
}

// An object that shows the text cursor at its second cell.
class CursorObject final : public vk::Object {
 public:
  CursorObject(vk::Window* w, int r, int c) : Object(w, r, c, 0x2, vcColorFromID(14)) {}
  int width() const override { return 3; }
  void draw() override { win->put_text(row, col, "abc", scheme->attr(has_focus() ? 1 : 2)); }
  std::optional<std::pair<int, int>> cursor() const override {
    return std::make_pair(row, col + 1);
  }
};

class CursorTest : public vktest::HeadlessTest {};

TEST_F(CursorTest, ShownAtTheFocusedObjectsCellOnlyInAWindowWithFlag2) {
  VCWIN edit = vcCreateWin(nullptr, 0, 0, 23, 79, " Edit Test ", VCW_CURSOR, 0, 0,
                           vcBorderFromID(1), vcColorFromID(4), 103, nullptr);
  vk::add_object(edit, std::make_unique<CursorObject>(edit, 0, 51));
  EXPECT_FALSE(input().presented().cursor_visible);
  vcStartForm(edit, nullptr);
  vcUpdateVIO();
  EXPECT_TRUE(input().presented().cursor_visible);
  EXPECT_EQ(input().presented().cursor_row, 1);
  // Object column 51 is screen column 52 inside the border, and the cursor stands one cell
  // further.
  EXPECT_EQ(input().presented().cursor_col, 53);
  EXPECT_EQ(vk::screen_cell(1, 52).attr, 0x4F);
  // The same kind of object in a window opened without VCW_CURSOR must turn the visible cursor off
  // again.
  VCWIN plain = vcWinOpenX(5, 5, 10, 30, "", 0, 0, 0, vcStdBorder(), nullptr);
  vk::add_object(plain, std::make_unique<CursorObject>(plain, 0, 0));
  vcStartForm(plain, nullptr);
  vcUpdateVIO();
  EXPECT_FALSE(input().presented().cursor_visible);
}

}  // namespace
