// Windows on the composed screen: frame, title, interior, shadow, z-order,
// closing, and the colour schemes as windows and objects draw them.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>

#include "support/headless_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vktest::screen_rows;

class WindowTest : public vktest::HeadlessTest {};

// The box is 5 x 20 with its corners included, which leaves an interior of 3 x 18 from (1, 1). The
// title of 4 is centred in those 18 columns with 7 on each side, so it starts at column 8 and its
// 'H' is at 9.
TEST_F(WindowTest, FrameTitleAndInteriorComeFromTheScheme) {
  VCWIN w = vcCreateWin(nullptr, 0, 0, 4, 19, " Hi ", 0, 0, 0, vcStdBorder(), vcColorFromID(4), 101,
                        nullptr);
  ASSERT_NE(w, nullptr);
  vcWinAtSay(w, 1, 2, "text");
  EXPECT_EQ(vk::screen_text(0, 0, 20), "┌─────── Hi ───────┐");
  EXPECT_EQ(vk::screen_text(1, 0, 20), "│                  │");
  EXPECT_EQ(vk::screen_text(2, 0, 20), "│  text            │");
  EXPECT_EQ(vk::screen_text(4, 0, 20), "└──────────────────┘");
  EXPECT_EQ(vk::screen_text(5, 0, 20), std::string(20, ' '));
  EXPECT_EQ(screen_cell(0, 0).attr, 0x1B);                // a1: border
  EXPECT_EQ(screen_cell(0, 9).attr, 0x1F);                // a3: title
  EXPECT_EQ(screen_cell(2, 3).attr, 0x1B);                // a5: text
  EXPECT_EQ(screen_cell(1, 1).attr, 0x1B);                // a5: blank interior
  EXPECT_EQ(screen_cell(10, 10), (vk::Cell{' ', 0x07}));  // base layer
  EXPECT_EQ(w->buf_rows, 3);
  EXPECT_EQ(w->buf_cols, 18);
  EXPECT_EQ(vcWinFromID(101), w);
  EXPECT_EQ(vcCurrentWin(), w);
}

// The minimum is applied to each axis alone: the interior is 10 x 77, so the rows grow to the 30
// asked for, while the 76 columns asked for are fewer than the interior has and 77 stays. A window
// opened without an ID reports 0.
TEST_F(WindowTest, BufferIsAtLeastTheMinimumAsked) {
  VCWIN w = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->buf_rows, 30);
  EXPECT_EQ(w->buf_cols, 77);
  EXPECT_EQ(w->id, 0);
}

// Corners are inclusive on a screen of rows 0-24 and columns 0-79. The refusals are, in order:
// bottom row 25, bottom above top, left column -1, right column 80. A box of a single row is
// accepted when it has no border.
TEST_F(WindowTest, ImpossibleBoxesAreRefused) {
  EXPECT_EQ(vcCreateWin(nullptr, 0, 0, 25, 79, "", 0, 0, 0, vcStdBorder(), nullptr, 1, nullptr),
            nullptr);
  EXPECT_EQ(vcCreateWin(nullptr, 5, 0, 4, 79, "", 0, 0, 0, vcStdBorder(), nullptr, 1, nullptr),
            nullptr);
  EXPECT_EQ(vcCreateWin(nullptr, 0, -1, 4, 9, "", 0, 0, 0, nullptr, nullptr, 1, nullptr), nullptr);
  EXPECT_EQ(vcCreateWin(nullptr, 0, 10, 4, 80, "", 0, 0, 0, nullptr, nullptr, 1, nullptr), nullptr);
  EXPECT_NE(vcCreateWin(nullptr, 24, 0, 24, 79, "", 0, 0, 0, nullptr, nullptr, 1, nullptr),
            nullptr);
}

TEST_F(WindowTest, ShadowDarkensTheCellsRightOfAndBelowTheBoxKeepingTheirCharacters) {
  // With no border the interior is the whole box, so buffer and screen coordinates agree and the
  // 'x' fill reaches column 79.
  VCWIN below = vcWinOpenX(0, 0, 23, 79, "", 0, 0, 0, nullptr, vcColorFromID(4));
  for (int r = 0; r < 24; ++r) vcWinAtSay(below, r, 0, std::string(80, 'x'));
  // The shadow is two columns wide and one row high, moved down by one and right by two. For this
  // box it covers columns 71-72 of rows 3-16 and columns 7-72 of row 17; the cells tested lie on
  // both sides of those edges.
  vcWinOpenX(2, 5, 16, 70, " Information ", VCW_SHADOW, 0, 0, vcBorderFromID(1), vcColorFromID(2));
  EXPECT_EQ(screen_cell(2, 71), (vk::Cell{'x', 0x1B}));  // beside the top row: no shadow
  EXPECT_EQ(screen_cell(3, 71), (vk::Cell{'x', 0x08}));
  EXPECT_EQ(screen_cell(16, 72), (vk::Cell{'x', 0x08}));
  EXPECT_EQ(screen_cell(16, 73), (vk::Cell{'x', 0x1B}));
  EXPECT_EQ(screen_cell(17, 6), (vk::Cell{'x', 0x1B}));  // the row below starts 2 right
  EXPECT_EQ(screen_cell(17, 7), (vk::Cell{'x', 0x08}));
  EXPECT_EQ(screen_cell(17, 72), (vk::Cell{'x', 0x08}));
  EXPECT_EQ(screen_cell(18, 10), (vk::Cell{'x', 0x1B}));
  // 13 title characters in 64 inner columns leave 51, and the odd one goes to the right: 6 + 25 =
  // 31.
  EXPECT_EQ(vk::screen_text(2, 31, 13), " Information ");
  EXPECT_EQ(screen_cell(2, 5).attr, 0x31);
  EXPECT_EQ(screen_cell(2, 31).attr, 0x1F);
  EXPECT_EQ(screen_cell(3, 6).attr, 0x30);
}

TEST_F(WindowTest, ShadowIsClippedAtTheScreenEdge) {
  // The box ends in the last row and column, so its whole shadow would lie off the screen. The
  // corner keeps its frame colour and the cell up and left of the box its base colour.
  vcWinOpenX(20, 70, 24, 79, "", VCW_SHADOW, 0, 0, vcStdBorder(), vcColorFromID(2));
  EXPECT_EQ(screen_cell(24, 79).attr, 0x31);
  EXPECT_EQ(screen_cell(19, 69).attr, 0x07);
}

TEST_F(WindowTest, ClosingRestoresEveryCellAndTheShadowedOnes) {
  VCWIN ctl = vcCreateWin(nullptr, 0, 0, 11, 79, " VEK ", 0, 0, 0, vcStdBorder(), vcColorFromID(4),
                          101, nullptr);
  vcWinAtSay(ctl, 3, 3, "under the box");
  VCWIN q = vcCreateWin(nullptr, 12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(),
                        vcColorFromID(1), 102, nullptr);
  vcWinAtSay(q, 1, 2, "Question");
  // A copy of the composed screen with both windows drawn, taken before the box opens. The box
  // covers rows 2-16 and its shadow row 17, so it overlaps ctl as well as q.
  const vk::Frame before = [] {
    vk::Frame f;
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) f.at(r, c) = screen_cell(r, c);
    return f;
  }();
  VCWIN box = vcWinOpenX(2, 5, 16, 70, " Information ", VCW_SHADOW, 0, 0, vcBorderFromID(1),
                         vcColorFromID(2));
  vcAtSayX(0, 1, "You can contact", 0x3F, VC_DEFAULT_OUT, 0);
  // Without this check the comparison below would also pass if the box had never been drawn.
  EXPECT_NE(screen_cell(3, 6), before.at(3, 6));
  vcWinClose(box);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) ASSERT_EQ(screen_cell(r, c), before.at(r, c)) << r << "," << c;
  EXPECT_EQ(vcCurrentWin(), q);  // topmost remaining window
}

TEST_F(WindowTest, SelectBringsAWindowOnTopAndMakesItCurrent) {
  VCWIN a = vcCreateWin(nullptr, 0, 0, 5, 20, "", 0, 0, 0, nullptr, vcColorFromID(4), 1, nullptr);
  vcWinAtSay(a, 0, 0, "AAAA");
  // Same box as the first window, so b hides it entirely, blanks included: "BB" is followed by
  // blanks, not by the A's underneath.
  VCWIN b = vcCreateWin(nullptr, 0, 0, 5, 20, "", 0, 0, 0, nullptr, vcColorFromID(2), 2, nullptr);
  vcWinAtSay(b, 0, 0, "BB");
  EXPECT_EQ(vk::screen_text(0, 0, 4), "BB  ");
  EXPECT_EQ(vcCurrentWin(), b);
  // Nothing is written again after this: "AAAA" returns from the first window's own buffer.
  // Selecting changes the order and the current window, while b can still be found by its ID.
  EXPECT_EQ(vcSendMsg(VCM_SELECT, a, 0, 0, 0), 0);
  EXPECT_EQ(vk::screen_text(0, 0, 4), "AAAA");
  EXPECT_EQ(vcCurrentWin(), a);
  EXPECT_EQ(vcWinFromID(2), b);
  EXPECT_EQ(vcWinFromID(3), nullptr);
}

// The program names its windows and objects through the API alone.
TEST_F(WindowTest, IdsSetThroughTheApiFindTheWindowAndTheObjectAgain) {
  VCWIN w = vcWinOpenX(0, 0, 5, 20, "", 0, 0, 0, nullptr, vcColorFromID(4));
  VCOBJ button = vcPushBtnX(w, 1, 1, " B ", nullptr, VCO_GROUP, nullptr, "", "", nullptr);
  // The IDs before any are set: 0 for the window, 11 for the button.
  EXPECT_EQ(vcWinID(w), 0);
  EXPECT_EQ(vcObjID(button), 11) << "push buttons start with 11";
  vcSetWinID(w, 102);
  vcSetObjID(button, 201);
  EXPECT_EQ(vcWinFromID(102), w);
  EXPECT_EQ(vcObjFromID(201), button);
  EXPECT_EQ(vcObjWin(button), w);
  EXPECT_EQ(vcTargetWin(button), w);
  // vcTargetWin() takes an object or a window: for an object it gives the window that holds it,
  // for a window the window itself.
  EXPECT_EQ(vcTargetWin(w), w);
  EXPECT_EQ(vcWinID(vcObjWin(nullptr)), 0) << "no object, no window, no ID";
}

TEST_F(WindowTest, ClearScreenBlanksTheBaseLayer) {
  clrscr();
  EXPECT_EQ(screen_cell(0, 0), (vk::Cell{' ', 0x07}));
}

// The schemes as drawn, in colour and in monochrome. A window shows a1 (its
// frame), a3 (the title) and a5 (the interior); a framed list box shows all
// five: a1 its frame, a2 the highlighted item without the focus, a3 the other
// items, a4 the highlighted item with the focus, a5 the items while disabled.
// Each cell reads as its glyph and attribute ("·" for a blank); a scheme's
// cells beyond the slots it gives are not read.
struct SchemeDrawing {
  int id;
  // Says how many of the five list box cells are compared. Scheme 17, for example, has 2 and reads
  // only the frame and the highlighted item without the focus.
  int slots;           // a1 to a<slots> are given
  const char* colour;  // the window's cells (window schemes only), then the list box's
  const char* mono;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SchemeDrawing.
// It names the scheme in place of a dump of the struct.
void PrintTo(const SchemeDrawing& d, std::ostream* os) {
  *os << "scheme " << d.id;
}

// Each entry is glyph, then two hex digits: "T1F" is the title's 'T' in attribute 0x1F. Schemes 1
// to 4 have three window cells before the bar; the others have list box cells only. The blanks and
// the bar must match what the test joins together.
const SchemeDrawing kSchemeDrawings[] = {
    {1, 5, "┌07 T07 ·07 | ┌07 A07 B07 A07 A07", "┌07 T07 ·07 | ┌07 A07 B07 A07 A07"},
    {2, 5, "┌31 T1F ·30 | ┌31 A37 B1F A17 A30", "┌07 T0F ·70 | ┌07 A07 B0F A0F A70"},
    {3, 5, "┌17 T00 ·1F | ┌17 A00 B00 A00 A1F", "┌70 T70 ·07 | ┌70 A70 B70 A70 A07"},
    {4, 5, "┌1B T1F ·1B | ┌1B A1B B1F A1B A1B", "┌0F T0F ·70 | ┌0F A0F B0F A0F A70"},
    {10, 3, "┌4F A20 B27", "┌7F A70 B70"},
    {11, 3, "┌4F A30 B37", "┌7F A70 B70"},
    {14, 4, "┌4F A70 B73 A70", "┌70 A09 B01 A01"},
    {17, 2, "┌1F A17", "┌0F A07"},
    {18, 5, "┌17 A71 B70 A4F A7F", "┌0F A10 B70 A0F A07"},
};

// The parameter is a pair: the scheme, and whether the display is monochrome.
class SchemeDrawingTest : public vktest::HeadlessTest,
                          public testing::WithParamInterface<std::tuple<SchemeDrawing, bool>> {
 protected:
  bool monochrome() const override { return std::get<1>(GetParam()); }
};

// Glyph and attribute as one word. The glyph is a string because a frame character takes several
// bytes, and the buffer holds two hex digits and the terminator.
std::string drawn_cell(int row, int col) {
  const std::string glyph = vk::screen_text(row, col, 1);
  char attr[3];
  std::snprintf(attr, sizeof attr, "%02X", screen_cell(row, col).attr);
  return (glyph == " " ? std::string("·") : glyph) + attr;
}

TEST_P(SchemeDrawingTest, WindowsAndObjectsShowTheSchemesAttributes) {
  const SchemeDrawing& d = std::get<0>(GetParam());
  const VCCOLOR scheme = vcColorFromID(d.id);
  ASSERT_NE(scheme, nullptr);
  std::string drawn;
  // Schemes with higher IDs are drawn on objects only, so their rows in the table have no window
  // part and no bar.
  if (d.id <= 4) {
    // The title 'T' is one wide in 8 inner columns, 3 of them to its left, so it stands at column
    // 4. The cell at (2, 2) is a blank of the interior.
    vcWinOpenX(0, 0, 4, 9, "T", 0, 0, 0, vcStdBorder(), scheme);
    drawn = drawn_cell(0, 0) + " " + drawn_cell(0, 4) + " " + drawn_cell(2, 2) + " | ";
  }
  // Three list boxes side by side below, items "Ay" and "Bee", the first
  // highlighted: focused, without the focus, and disabled.
  VCWIN host = vcWinOpenX(6, 0, 12, 79, "", 0, 0, 0, nullptr, vcColorFromID(1));
  // The pair of null pointers ends the list; no count is passed.
  VCLBOXITEM items[] = {{"Ay", nullptr}, {"Bee", nullptr}, {nullptr, nullptr}};
  // Items are numbered from 1 here, so 1 highlights "Ay". All three list boxes are given this same
  // variable.
  int16_t first = 1;
  VCOBJ focused =
      vcListBoxX(host, 0, 0, 4, 2, items, 0, &first, nullptr, "", "", scheme, vcStdBorder());
  vcListBoxX(host, 0, 10, 4, 2, items, 0, &first, nullptr, "", "", scheme, vcStdBorder());
  vcListBoxX(host, 0, 20, 4, 2, items, VCO_DISABLED, &first, nullptr, "", "", scheme,
             vcStdBorder());
  vcStartForm(host, focused);
  // In the order a1 to a5. The first three come from the box without the focus: corner,
  // highlighted item, other item. Then the highlighted item of the focused box at column 1, and an
  // item of the disabled box at column 21.
  const std::string slots[] = {drawn_cell(6, 10), drawn_cell(7, 11), drawn_cell(8, 11),
                               drawn_cell(7, 1), drawn_cell(7, 21)};
  for (int n = 0; n < d.slots; ++n) drawn += (n ? " " : "") + slots[n];
  EXPECT_EQ(drawn, monochrome() ? d.mono : d.colour);
}

// Nine schemes in two display modes give 18 tests.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeDrawingTest,
                         testing::Combine(testing::ValuesIn(kSchemeDrawings), testing::Bool()),
                         [](const auto& test) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // ID and mode are joined without a separator, as in
                           // "Scheme10Monochrome".
                           return "Scheme" + std::to_string(std::get<0>(test.param).id) +
                                  (std::get<1>(test.param) ? "Monochrome" : "Colour");
                         });

// 5 lies in the gap between the schemes 4 and 10, so the lookup has to give null for an unused
// number and not a neighbour.
TEST(SchemeTable, UnknownIdsGiveNoSchemeOrBorder) {
  EXPECT_EQ(vcColorFromID(0), nullptr);
  EXPECT_EQ(vcColorFromID(5), nullptr);
  EXPECT_EQ(vcBorderFromID(0), nullptr);
  EXPECT_EQ(vcBorderFromID(1), vcStdBorder());
}

class MonochromeWindowTest : public vktest::HeadlessTest {
  bool monochrome() const override { return true; }
};

// The three scheme attributes are those of scheme 2's monochrome row in the table above: 07, 0F
// and 70. 0x3F was passed by the caller and is not translated.
TEST_F(MonochromeWindowTest, SchemesTakeTheirMonochromeValuesAndExplicitAttributesStay) {
  vcWinOpenX(2, 5, 16, 70, " Information ", VCW_SHADOW, 0, 0, vcBorderFromID(1), vcColorFromID(2));
  vcAtSayX(0, 1, "x", 0x3F, VC_DEFAULT_OUT, 0);
  EXPECT_EQ(screen_cell(2, 5).attr, 0x07);
  EXPECT_EQ(screen_cell(2, 31).attr, 0x0F);
  EXPECT_EQ(screen_cell(3, 6).attr, 0x70);
  EXPECT_EQ(screen_cell(3, 7).attr, 0x3F);
}

}  // namespace
