// Raw mouse reports to press, release, drag, move and double click.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "toolkit/terminal/mouse.h"

namespace {

using std::chrono::milliseconds;
using vk::Event;
using vk::term::MouseReport;
using vk::term::MouseTracker;
using Type = Event::Type;

// Feeds raw mouse reports with made-up times to a tracker and checks which events come out. The
// tracker carries state from one report to the next: whether the button is held, where the pointer
// was and the last press that could begin a double click. The order of the calls in a test
// therefore matters, and each test starts with a fresh tracker. A report that changes nothing, or
// lies off the 80x25 screen, gives no event.
class Mouse : public ::testing::Test {
 protected:
  // Checks the position of an event here, so that the tests need compare only its type; nullopt
  // means the report gave none.
  std::optional<Type> feed(MouseReport report, int row, int col, int at_ms = 0) {
    auto e = tracker_.feed(report, row, col, milliseconds(at_ms));
    if (!e) return std::nullopt;
    EXPECT_EQ(e->row, row);
    EXPECT_EQ(e->col, col);
    return e->type;
  }
  MouseTracker tracker_;
};

TEST_F(Mouse, ButtonHeldTellsDragFromPress) {
  EXPECT_EQ(feed(MouseReport::Press, 6, 14), Type::Press);
  // The terminal repeats the press while the button is held and the pointer moves.
  EXPECT_EQ(feed(MouseReport::Press, 6, 14), std::nullopt);
  EXPECT_EQ(feed(MouseReport::Press, 6, 15), Type::Drag);
  EXPECT_EQ(feed(MouseReport::Motion, 7, 15), Type::Drag);
  EXPECT_EQ(feed(MouseReport::Release, 7, 15), Type::Release);
  EXPECT_EQ(feed(MouseReport::Motion, 7, 16), Type::Move);
  EXPECT_EQ(feed(MouseReport::Motion, 7, 16), std::nullopt);
  // Every report here is at time 0, so time alone would allow a double click; the first press was
  // at another cell and a drag came between.
  EXPECT_EQ(feed(MouseReport::Press, 7, 16), Type::Press);
}

TEST_F(Mouse, SecondPressAtTheSameCellSoonIsADoubleClick) {
  EXPECT_EQ(feed(MouseReport::Press, 3, 3, 0), Type::Press);
  EXPECT_EQ(feed(MouseReport::Release, 3, 3, 50), Type::Release);
  // 400 ms from press to press still counts as a double click.
  EXPECT_EQ(feed(MouseReport::Press, 3, 3, 400), Type::DoubleClick);
  EXPECT_EQ(feed(MouseReport::Release, 3, 3, 420), Type::Release);
  // A third press begins afresh.
  EXPECT_EQ(feed(MouseReport::Press, 3, 3, 450), Type::Press);
  // The press at 450 is now the one to measure from: 851 is 401 ms after it and too late, though
  // only 391 ms after this release.
  feed(MouseReport::Release, 3, 3, 460);
  // Too late, or at another cell: a press.
  EXPECT_EQ(feed(MouseReport::Press, 3, 3, 851), Type::Press);
  feed(MouseReport::Release, 3, 3, 860);
  // Only 49 ms after the last press, so the other column alone makes this a plain press.
  EXPECT_EQ(feed(MouseReport::Press, 3, 4, 900), Type::Press);
}

TEST_F(Mouse, DragBetweenPressesIsNoDoubleClick) {
  feed(MouseReport::Press, 3, 3, 0);
  // With the button held, a press report at another cell is a drag. The pointer then returns to
  // the first cell, so the last press matches in both place and time and only the drag rules out a
  // double click.
  feed(MouseReport::Press, 3, 4, 10);
  feed(MouseReport::Press, 3, 3, 20);
  feed(MouseReport::Release, 3, 3, 30);
  EXPECT_EQ(feed(MouseReport::Press, 3, 3, 40), Type::Press);
}

TEST_F(Mouse, NothingOutsideTheScreenButTheButtonStateFollows) {
  EXPECT_EQ(feed(MouseReport::Press, 30, 5), std::nullopt);
  // The press at row 30 gave no event but was remembered as held, hence a drag at the screen's
  // last cell.
  EXPECT_EQ(feed(MouseReport::Motion, 24, 79), Type::Drag);
  EXPECT_EQ(feed(MouseReport::Motion, 10, 80), std::nullopt);
  EXPECT_EQ(feed(MouseReport::Release, 25, 0), std::nullopt);
  // The release below the screen was noted too; otherwise this would be a drag.
  EXPECT_EQ(feed(MouseReport::Motion, 0, 0), Type::Move);
}

std::vector<Type> types(const std::vector<Event>& events) {
  std::vector<Type> out;
  for (const auto& e : events) out.push_back(e.type);
  return out;
}

TEST(MouseReportBits, AQuickClickSeenOnlyAsItsReleaseStillClicks) {
  MouseTracker tracker;
  // With one time for all reports, the second press needs a column other than 14 to stay clear of
  // a double click.
  const milliseconds t{0};
  // Curses hands over the pair of one read as the release alone.
  EXPECT_EQ(types(tracker.feed_report(false, true, false, 6, 14, t)),
            (std::vector<Type>{Type::Press, Type::Release}));
  // An ordinary press and release stay one event each.
  EXPECT_EQ(types(tracker.feed_report(true, false, false, 6, 20, t)),
            std::vector<Type>{Type::Press});
  // The same flags as in the first call, but now a press is held, so none has to be supplied.
  EXPECT_EQ(types(tracker.feed_report(false, true, false, 6, 20, t)),
            std::vector<Type>{Type::Release});
  EXPECT_EQ(types(tracker.feed_report(false, false, true, 7, 20, t)),
            std::vector<Type>{Type::Move});
}

}  // namespace
