// The terminal's cursor follows the focus, for screen readers: the focused
// object's cell, a box's first text, a cell a window names, or the text of a
// window a key wait is about.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/headless_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vk {
void PrintTo(const ScreenCursor& c, std::ostream* os) {
  *os << "(" << c.row << ", " << c.col << (c.visible ? ", shown)" : ", hidden)");
}
}  // namespace vk

namespace {

using vk::screen_cursor;
using vk::ScreenCursor;

int16_t g_var = 0;
VCLBOXITEM g_items[] = {{" ONE", nullptr},
                        {"  TWO", nullptr},
                        {"THREE", nullptr},
                        {" FOUR ", nullptr},
                        {nullptr, nullptr}};

// A window at screen rows 2-12, columns 10-60 (interior from row 3, column 11)
// with a list box, a radio button, a push button and a number field.
class FocusCursorTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_var = 1;
    w = form_window(2, 10, 12, 60, " Form ");
    list = vcListBoxX(w, 0, 0, 10, 2, g_items, VCO_GROUP, &g_var, nullptr, "", "", nullptr,
                      vcBorderFromID(1));
    radio = vcRadioBtn(5, 20, "Radio", nullptr, VCO_GROUP, &g_var);
    push = vcPushBtnX(w, 7, 20, "   Push ", nullptr, VCO_GROUP, nullptr, "", "", nullptr);
    field =
        vcEntryFldX(w, 8, 30, &g_var, "###", VCO_GROUP | VCO_FIELD_INT16, nullptr, "", "", nullptr);
    start_form(w);
  }
  VCWIN w = nullptr;
  VCOBJ list = nullptr, radio = nullptr, push = nullptr, field = nullptr;
};

TEST_F(FocusCursorTest, StandsOnTheFocusedObjectHidden) {
  // The list's frame takes row 3 and column 11: items from row 4, column 12.
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false})) << "first letter of \" ONE\"";
  vcSendMsg(VCM_KEY, list, vckey.down, 0, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{5, 14, false})) << "first letter of \"  TWO\"";
  vcSendMsg(VCM_KEY, list, vckey.down, 0, 0);  // the list scrolls: THREE on its second row
  EXPECT_EQ(screen_cursor(), (ScreenCursor{5, 12, false}));
  vcSendMsg(VCM_FOCUS, radio, 0, 0, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{8, 32, false})) << "the mark";
  vcSendMsg(VCM_FOCUS, push, 0, 0, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{10, 34, false})) << "the label's first non-blank";
  vcSendMsg(VCM_FOCUS, field, 0, 0, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{11, 43, false})) << "the typing place";
}

TEST_F(FocusCursorTest, ShownAtTheTypingPlaceInACursorWindow) {
  VCWIN edit = vcCreateWin(nullptr, 14, 0, 18, 40, "", VCW_CURSOR, 0, 0, vcBorderFromID(1), nullptr,
                           0, nullptr);
  VCOBJ f =
      vcEntryFldX(edit, 1, 5, &g_var, "###", VCO_GROUP | VCO_FIELD_INT16, nullptr, "", "", nullptr);
  VCOBJ b = vcPushBtnX(edit, 2, 5, " OK ", nullptr, VCO_GROUP, nullptr, "", "", nullptr);
  vcStartForm(edit, nullptr);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{16, 8, true}));
  (void)f;
  vcSendMsg(VCM_FOCUS, b, 0, 0, 0);  // a button has no typing place: hidden on its label
  EXPECT_EQ(screen_cursor(), (ScreenCursor{17, 7, false}));
}

TEST_F(FocusCursorTest, ABoxWithoutObjectsHasItOnItsFirstText) {
  VCWIN box =
      vcWinOpenX(14, 20, 20, 60, " Box ", VCW_SHADOW, 0, 0, vcBorderFromID(1), vcColorFromID(2));
  EXPECT_EQ(screen_cursor(), (ScreenCursor{-1, -1, false})) << "nothing written yet";
  vcWinAtSay(box, 3, 9, "second line");
  vcWinAtSay(box, 1, 4, "  first line");
  EXPECT_EQ(screen_cursor(), (ScreenCursor{16, 27, false}));
  vcWinClose(box);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false})) << "back on the list";
}

TEST_F(FocusCursorTest, ACellTheWindowNamesComesBeforeItsFocusedObject) {
  vcSetFocusCell(w, 8, 2);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{11, 13, false}));
  vcSetFocusCell(w, 9, 2);  // out of view: the focused object's again
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
  vcSetFocusCell(w, -1, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
}

TEST_F(FocusCursorTest, AKeyWaitAboutAnotherWindowHasItOnThatWindowsText) {
  VCWIN page = vcWinOpenX(14, 1, 23, 79, "", 0, 0, 0, vcStdBorder(), vcColorFromID(1));
  vcWinAtSay(page, 2, 16, "Result");
  vcSendMsg(VCM_SELECT, w, 0, 0, 0);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
  EXPECT_EQ(vcSetTextFocus(page), nullptr);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{17, 18, false}));
  EXPECT_EQ(vcSetTextFocus(nullptr), page);
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
  vcSetTextFocus(page);
  vcWinClose(page);  // forgotten with the window
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
  EXPECT_EQ(vcSetTextFocus(nullptr), nullptr);
}

TEST_F(FocusCursorTest, TheUrgentMessageHasItOnItsTextNotOnOk) {
  // " Disk full " is 11 wide: the box's interior is 15 wide from column 32,
  // the text from its column 2, its first letter in column 35 of row 11.
  input().then([] { EXPECT_EQ(screen_cursor(), (ScreenCursor{11, 35, false})); });
  input().key(vckey.retkey);
  vcUrgentMsg(" Disk full ");
  EXPECT_EQ(screen_cursor(), (ScreenCursor{4, 13, false}));
}

TEST_F(FocusCursorTest, TheHeadlessBackEndRecordsItWithTheFrame) {
  input().key(vckey.nextfld).then([&] {
    const vk::Frame& f = input().presented();
    EXPECT_EQ((ScreenCursor{f.cursor_row, f.cursor_col, f.cursor_visible}),
              (ScreenCursor{8, 32, false}));
  });
  vcProcessEvents();
}

}  // namespace
