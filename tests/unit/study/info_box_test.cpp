// The information box of " Author Info " and the help box of F1.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "author_config.h"
#include "study/study_fixture.h"
#include "study/study_modes.h"
#include "support/case_name.h"

namespace vktest {
namespace {

// Copies the screen row by row, so cell (r, c) lands at r * 80 + c on the 80-column screen. Tests
// index the result that way, and comparing two copies checks glyphs and attributes together.
std::vector<vk::Cell> Snapshot() {
  std::vector<vk::Cell> cells;
  for (int r = 0; r < vk::kScreenRows; ++r) {
    for (int c = 0; c < vk::kScreenCols; ++c) cells.push_back(vk::screen_cell(r, c));
  }
  return cells;
}

// Box interior cell (row, col) on the screen: rows 3 to 15, columns 6 to 69.
vk::Cell BoxCell(int row, int col) {
  // Positions are relative to the interior, so border and shadow cells need vk::screen_cell
  // instead. For example, BoxCell(8, 5) is screen row 11, column 11.
  return vk::screen_cell(row + 3, col + 6);
}
std::string BoxText(int row, int col, int len) {
  return vk::screen_text(row + 3, col + 6, len);
}

// Input calls only queue events, and the checks passed to then() run between them once Run() plays
// the script. A test therefore calls OpenBox first, queues its checks and closing event, and then
// calls Run().
class InfoBoxTest : public StudyTest {
 protected:
  // Focuses " Author Info " with a press, keeps the screen, then opens the box
  // with the release.
  void OpenBox() {
    Start({{.number = 1, .subject = 1, .text = "Question one"}});
    input().press(kAuthorInfo.row, kAuthorInfo.col);
    // Taken between press and release, so the kept screen already shows the button focused and its
    // status line. A copy made before the press would differ from the screen after closing.
    input().then([this] { before_ = Snapshot(); });
    input().release(kAuthorInfo.row, kAuthorInfo.col);
  }
  // Valid only once the script has passed OpenBox's snapshot: from a later then() step or after
  // Run(). The status text and the 0x4F attribute show that the focus is still on the button,
  // which equality with the snapshot alone would not spell out.
  void ExpectClosedAsBefore() {
    EXPECT_TRUE(Snapshot() == before_) << "screen not restored";
    EXPECT_EQ(trimmed_row(kStatusRow), " Information about the author of this program");
    EXPECT_EQ(vk::screen_cell(kAuthorInfo.row, kAuthorInfo.col).attr, 0x4F);
  }

  // Empty until the queued snapshot step runs, so indexing it while a test is still queuing events
  // would be out of range.
  std::vector<vk::Cell> before_;
};

TEST_F(InfoBoxTest, DrawnWithLinesAndShadow) {
  OpenBox();
  input().then([this] {
    EXPECT_EQ(vk::screen_text(2, 5, 1), "┌");
    EXPECT_EQ(vk::screen_text(16, 70, 1), "┘");
    EXPECT_NE(vk::screen_text(2, 5, 66).find(" Information "), std::string::npos);
    EXPECT_EQ(vk::screen_cell(2, 5).attr, 0x31);
    EXPECT_EQ(vk::screen_cell(9, 5).attr, 0x31);

    EXPECT_EQ(BoxText(0, 0, 64),
              " You can contact the author at the address below:               ");
    // Reads one cell more than the text and expects a blank there, so a longer line that merely
    // starts with the expected text fails.
    const auto line = [](int row, const std::string& text) {
      EXPECT_EQ(BoxText(row, 5, static_cast<int>(text.size()) + 1), text + " ") << row;
    };
    line(3, VEK_AUTHOR_NAME);
    line(4, VEK_AUTHOR_STREET);
    line(5, VEK_AUTHOR_CITY);
    line(6, "Phone: " VEK_AUTHOR_PHONE);
    line(8, "E-mail: " VEK_AUTHOR_EMAIL);
    EXPECT_EQ(BoxText(10, 1, 42), "User hereby agrees to use \"VEK Test\" as is");
    EXPECT_EQ(BoxText(11, 1, 37), "without any warranties or guarantees.");
    for (int r : {1, 2, 7, 9, 12}) EXPECT_EQ(BoxText(r, 0, 64), std::string(64, ' ')) << r;

    EXPECT_EQ(BoxCell(0, 1).attr, 0x3F);
    EXPECT_EQ(BoxCell(8, 5).attr, 0x3F);
    EXPECT_EQ(BoxCell(10, 1).attr, 0x3E);
    EXPECT_EQ(BoxCell(11, 1).attr, 0x3E);
    EXPECT_EQ(BoxCell(1, 10).attr, 0x30);

    // The shadow darkens the cells and keeps their characters.
    for (int c = 7; c <= 72; ++c) {
      EXPECT_EQ(vk::screen_cell(17, c).attr, 0x08) << c;
      EXPECT_EQ(vk::screen_cell(17, c).ch, before_[vk::Frame::index(17, c)].ch) << c;
    }
    for (int r = 3; r <= 16; ++r) {
      for (int c : {71, 72}) {
        EXPECT_EQ(vk::screen_cell(r, c).attr, 0x08) << r << "," << c;
        EXPECT_EQ(vk::screen_cell(r, c).ch, before_[vk::Frame::index(r, c)].ch) << r << "," << c;
      }
    }
    // The border spans rows 2 to 16 and columns 5 to 70, and the shadow lies one row down and two
    // columns right: row 17, columns 7 to 72, and columns 71 and 72 from row 3. These two cells
    // sit just outside its ends and must keep their attributes.
    EXPECT_EQ(vk::screen_cell(17, 6).attr, before_[17 * 80 + 6].attr);
    EXPECT_EQ(vk::screen_cell(2, 71).attr, before_[2 * 80 + 71].attr);
  });
  input().key('x');
  Run();
  ExpectClosedAsBefore();
}

struct Closer {
  const char* name;
  std::function<void(vk::HeadlessBackend&)> event;
};

using vktest::PrintTo;

class InfoBoxCloseTest : public InfoBoxTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(InfoBoxCloseTest, ClosesRestoringScreenAndFocus) {
  OpenBox();
  // The box itself opens on a button release, so a further release must not be taken for the click
  // that closes it.
  input().move(8, 17).release(8, 17).drag(8, 18);  // none of these closes it
  input().then([] { EXPECT_EQ(vk::screen_text(3, 7, 8), "You can "); });
  GetParam().event(input());
  // If the closing event ended the whole run, the step below would never execute and its
  // expectations would be skipped without a failure. The flag turns that into one.
  bool reached = false;
  input().then([&] {
    reached = true;
    ExpectClosedAsBefore();
    EXPECT_NE(control(), nullptr);
  });
  Run();
  EXPECT_TRUE(reached);  // Esc closed the box only; the run went on
  // The closing event is used up by the box: no grade is counted and the question stays the same.
  EXPECT_EQ(score_fields(), "  0|  0|  0");
  EXPECT_EQ(record, 1);
}

// The lambdas read vckey when a test calls them, not while this table is built during static
// initialization.
INSTANTIATE_TEST_SUITE_P(
    Events, InfoBoxCloseTest,
    ::testing::Values(Closer{"Letter", [](vk::HeadlessBackend& in) { in.key('q'); }},
                      Closer{"Esc", [](vk::HeadlessBackend& in) { in.key(vckey.abort); }},
                      Closer{"Enter", [](vk::HeadlessBackend& in) { in.key(vckey.retkey); }},
                      // A press on " Quit  " does not even take the focus there.
                      Closer{"PressOnAButton", [](vk::HeadlessBackend& in) { in.press(10, 75); }},
                      Closer{"PressInsideBox", [](vk::HeadlessBackend& in) { in.press(8, 30); }},
                      Closer{"DoubleClick",
                             [](vk::HeadlessBackend& in) { in.double_click(20, 40); }}),
    vktest::CaseName());

// The press only closes the box. The button still has the focus, so the release that follows opens
// the box again, just as in OpenBox. The final space closes it rather than acting on the focused
// button.
TEST_F(InfoBoxTest, ClickOnAuthorInfoClosesThenOpensAgain) {
  OpenBox();
  input().press(kAuthorInfo.row, kAuthorInfo.col);
  input().then([this] { ExpectClosedAsBefore(); });
  input().release(kAuthorInfo.row, kAuthorInfo.col);
  input().then([] { EXPECT_EQ(vk::screen_text(3, 7, 8), "You can "); });
  input().key(' ');
  Run();
  ExpectClosedAsBefore();
}

class MonochromeInfoBoxTest : public InfoBoxTest {
  bool monochrome() const override { return true; }
};

// The two text attributes are the same as in colour, while the border goes from 0x31 to 0x07 and
// blank interior cells from 0x30 to 0x70.
TEST_F(MonochromeInfoBoxTest, LinesKeepTheirAttributes) {
  OpenBox();
  input().then([] {
    EXPECT_EQ(BoxCell(0, 1).attr, 0x3F);
    EXPECT_EQ(BoxCell(10, 1).attr, 0x3E);
    EXPECT_EQ(vk::screen_cell(2, 5).attr, 0x07);  // the border takes the monochrome value
    EXPECT_EQ(BoxCell(1, 10).attr, 0x70);
  });
  input().key('x');
  Run();
}

TEST_F(StudyTest, HelpKeyShowsKeysAndLeavesTheFormAsItWas) {
  Start({{.number = 1, .subject = 1, .text = "Question one"}});
  std::vector<vk::Cell> before;
  input().then([&] { before = Snapshot(); });
  input().key(vckey.help);  // the subject list has the focus
  input().then([] {
    EXPECT_NE(vk::screen_text(6, 9, 62).find(" Keys "), std::string::npos);
    EXPECT_EQ(vk::screen_text(7, 11, 14), "Tab, Shift-Tab");
    // The trailing blanks are part of the check: the key name must be followed by padding up to
    // the description's column.
    EXPECT_EQ(vk::screen_text(17, 11, 20), "F1                  ");
    EXPECT_EQ(vk::screen_cell(7, 11).attr, 0x3F);
    EXPECT_EQ(vk::screen_cell(20, 11).attr, 0x08);  // shadow
  });
  input().key(vckey.abort);  // closes the box only
  input().then([&] {
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(trimmed_row(kStatusRow), " Select the subject to study");
  });
  input().key(vckey.nextfld);  // the form still runs: Tab reaches the first choice
  Run();
  // The first choice has no status text, so an empty row together with the focus attribute on its
  // cell shows where Tab went.
  EXPECT_EQ(trimmed_row(kStatusRow), "");
  EXPECT_EQ(vk::screen_cell(3, 32).attr, 0x4F);
}

struct ModeLine {
  const char* name;
  StudyModes modes;
  const char* line;  // the help box's row below the keys, from its column 1
};

// Also marks the case without a mode, which is recognised by this pointer and not by its text. The
// leading blanks matter, since BoxRow trims only on the right.
const char* const kClosePrompt = "        Press any key or click the mouse to close.";

const ModeLine kModeLines[] = {
    {"NoMode", {}, kClosePrompt},
    {"Review", {.review = true}, "Study mode            missed questions only"},
    {"Shuffle", {.shuffle = true}, "Study mode            all questions, shuffled"},
    {"ReviewShuffled",
     {.review = true, .shuffle = true},
     "Study mode            missed questions, shuffled"},
    {"Due", {.due = true}, "Study mode            due questions, then new ones"},
};

std::string BoxRow(int screen_row) {
  std::string line = vk::screen_text(screen_row, 11, 58);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
  // erased and the result is empty.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

class HelpModeTest : public StudyTest, public ::testing::WithParamInterface<ModeLine> {};

TEST_P(HelpModeTest, HelpBoxSaysWhichModeIsOn) {
  const ModeLine& c = GetParam();
  // Compares addresses: true for every row of the table that has its own literal, false for the
  // one that stores kClosePrompt itself.
  const bool mode = c.line != kClosePrompt;
  set_study_modes(c.modes);
  Start({{.number = 1, .subject = 1}});
  std::vector<vk::Cell> before;
  input().then([&] { before = Snapshot(); });
  input().key(vckey.help);
  input().then([&] {
    EXPECT_EQ(BoxRow(17), "F1                    this help");
    EXPECT_EQ(BoxRow(18), c.line);
    if (mode) {
      EXPECT_EQ(BoxRow(19), kClosePrompt);
    }
    // The mode line makes the box one row taller. Without it the prompt is on row 18 and the
    // shadow on row 20; with it they move to 19 and 21.
    EXPECT_EQ(vk::screen_cell(mode ? 21 : 20, 11).attr, 0x08);  // the shadow below the box
  });
  input().key(vckey.abort);
  input().then([&] { EXPECT_TRUE(Snapshot() == before); });
  Run();
}

INSTANTIATE_TEST_SUITE_P(Modes, HelpModeTest, ::testing::ValuesIn(kModeLines), vktest::CaseName());

}  // namespace
}  // namespace vktest
