// The list box, radio button and push button: drawing, keys, mouse, commit.
#include <gtest/gtest.h>

#include "control_form_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vk::screen_text;

class ObjectTest : public vktest::ControlFormTest {};

// Screen cells: the control window's interior (r, c) is screen (r + 1, c + 1).
constexpr int kListTop = 2, kListLeft = 2;  // frame's top-left on screen

// The box holds four items but has three rows, so the last one is out of view and the scroll bar
// takes the place of the right border. The bar keeps the frame's colour, and the highlight covers
// the full width of the row, not just the text.
TEST_F(ObjectTest, ListBoxDrawsFrameItemsAndScrollBar) {
  EXPECT_EQ(screen_text(kListTop, kListLeft, 25), "┌───────────────────────┐");
  EXPECT_EQ(screen_text(kListTop + 1, kListLeft, 25), "│ CORE                  ↑");
  EXPECT_EQ(screen_text(kListTop + 2, kListLeft, 25), "│ TYPE I QUESTIONS      ■");
  EXPECT_EQ(screen_text(kListTop + 3, kListLeft, 25), "│ TYPE II QUESTIONS     ↓");
  EXPECT_EQ(screen_text(kListTop + 4, kListLeft, 25), "└───────────────────────┘");
  EXPECT_EQ(screen_cell(kListTop, kListLeft).attr, 0x17);
  EXPECT_EQ(screen_cell(kListTop + 2, kListLeft + 24).attr, 0x17);
  EXPECT_EQ(screen_cell(kListTop + 1, kListLeft + 1).attr, 0x4F);   // highlight, focused
  EXPECT_EQ(screen_cell(kListTop + 1, kListLeft + 23).attr, 0x4F);  // padded to the width
  EXPECT_EQ(screen_cell(kListTop + 2, kListLeft + 1).attr, 0x70);
}

// Without the focus the highlight stays visible in a quieter colour, 0x71 instead of 0x4F.
TEST_F(ObjectTest, ListBoxHighlightWithoutFocusAndHighlightFromTheVariable) {
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  EXPECT_EQ(screen_cell(kListTop + 1, kListLeft + 1).attr, 0x71);
  int16_t three = 3;
  // The entry with a null text ends the list.
  VCLBOXITEM few[] = {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}, {nullptr, nullptr}};
  VCOBJ other =
      vcListBoxX(win, 1, 40, 5, 2, few, 0x2, &three, nullptr, "", "", nullptr, vcBorderFromID(1));
  // The variable says item 3 and two rows are visible, so the view starts at item 2. A commit
  // without any key pressed writes the same 3 back.
  EXPECT_EQ(screen_text(3, 42, 5), "b    ");  // scrolled to show item 3
  EXPECT_EQ(screen_text(4, 42, 5), "c    ");
  EXPECT_EQ(screen_cell(4, 42).attr, 0x71);
  vcSendMsg(VCM_COMMIT, other, 0, 0, 0);
  EXPECT_EQ(three, 3);
}

// Keys to send from item 1, with the item number, counted from 1, that a commit should then write.
struct ListKeyCase {
  const char* name;
  std::vector<int> keys;
  int16_t committed;
  const char* first_row;  // the first visible item afterwards
};

// With three visible rows, Page Down goes from item 1 to item 4 and the view then shows items 2 to
// 4. Further Downs stop at 4. Up from there moves to item 3, which is still in view, so nothing
// scrolls.
TEST_F(ObjectTest, ListBoxKeysMoveTheHighlightAndCommitWritesIt) {
  const ListKeyCase cases[] = {
      {"down", {vckey.down}, 2, " CORE "},
      {"down past the end",
       {vckey.down, vckey.down, vckey.down, vckey.down},
       4,
       " TYPE I QUESTIONS"},
      {"up at the top", {vckey.up}, 1, " CORE "},
      {"end", {vckey.end}, 4, " TYPE I QUESTIONS"},
      {"end then home", {vckey.end, vckey.home}, 1, " CORE "},
      {"page down", {vckey.pgdn}, 4, " TYPE I QUESTIONS"},
      {"page down then page up", {vckey.pgdn, vckey.pgup}, 1, " CORE "},
      {"up from the bottom keeps the view", {vckey.end, vckey.up}, 3, " TYPE I QUESTIONS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case has left both the variable and the highlight changed. Setting the variable
    // does not move the highlight, so Home is sent as well.
    subject = 1;
    vcSendMsg(VCM_KEY, list, vckey.home, 0, 0);
    for (int k : c.keys) vcSendMsg(VCM_KEY, list, k, 0, 0);
    EXPECT_EQ(subject, 1);  // only a commit writes the variable
    vcSendMsg(VCM_COMMIT, list, 0, 0, 0);
    EXPECT_EQ(subject, c.committed);
    // rfind with position 0 tests whether the row starts with the text, so the padding does not
    // matter.
    EXPECT_EQ(screen_text(kListTop + 1, kListLeft + 1, 23).rfind(c.first_row, 0), 0u);
    // The highlighted row, wherever it is, is the one in the focused colour.
    int focused_rows = 0;
    for (int r = 1; r <= 3; ++r)
      focused_rows += screen_cell(kListTop + r, kListLeft + 1).attr == 0x4F;
    EXPECT_EQ(focused_rows, 1);
  }
}

// Clicking the down arrow moves the view one item, from items 1 to 3 to items 2 to 4, without
// touching the highlight; the commit after it still writes 3.
TEST_F(ObjectTest, ListBoxMouseHighlightsAnItemAndScrollsWithItsBar) {
  input().click(kListTop + 3, kListLeft + 5);  // third item
  vcProcessEvents();
  vcSendMsg(VCM_COMMIT, list, 0, 0, 0);
  EXPECT_EQ(subject, 3);
  input().click(kListTop + 3, kListLeft + 24);  // down arrow: the view scrolls
  vcProcessEvents();
  EXPECT_EQ(screen_text(kListTop + 1, kListLeft + 1, 17), " TYPE I QUESTIONS");
  EXPECT_EQ(screen_text(kListTop + 3, kListLeft + 1, 19), " TYPE III QUESTIONS");
  vcSendMsg(VCM_COMMIT, list, 0, 0, 0);
  EXPECT_EQ(subject, 3);                        // the highlight stays where it was
  input().click(kListTop + 1, kListLeft + 24);  // up arrow
  vcProcessEvents();
  EXPECT_EQ(screen_text(kListTop + 1, kListLeft + 1, 6), " CORE ");
}

// Had the ended form taken the clicks, item 3 would be highlighted and the view scrolled by one;
// had the disabled list taken its click, the commit would write 2.
TEST_F(ObjectTest, ListBoxIgnoresTheMouseWhileItsFormIsEndedOrItIsDisabled) {
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  input().click(kListTop + 3, kListLeft + 5).click(kListTop + 3, kListLeft + 24);
  vcProcessEvents();
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  list->flags |= VCO_DISABLED;
  input().click(kListTop + 2, kListLeft + 5);
  vcProcessEvents();
  vcSendMsg(VCM_COMMIT, list, 0, 0, 0);
  EXPECT_EQ(subject, 1);
  EXPECT_EQ(screen_text(kListTop + 1, kListLeft + 1, 6), " CORE ");
}

// The list is checked on its first item, the highlighted one, so being disabled must also override
// the highlight's colour.
TEST_F(ObjectTest, DisabledObjectsDrawInTheirSchemesDisabledAttribute) {
  struct Case {
    VCOBJ obj;
    int row, col;  // a cell of the object on screen
    uint8_t color, mono;
  };
  const Case cases[] = {
      {ok, 10, 5, 0x27, 0x70},                          // scheme 10, a3
      {rb2, 5, 31, 0x37, 0x70},                         // scheme 11, a3
      {list, kListTop + 1, kListLeft + 1, 0x7F, 0x07},  // scheme 18, a5: items
  };
  for (bool mono : {false, true}) {
    vk::toolkit().monochrome = mono;
    for (const auto& c : cases) {
      c.obj->flags |= VCO_DISABLED;
      // Setting the flag draws nothing by itself, hence the explicit draw.
      vcSendMsg(VCM_DRAW, c.obj, 0, 0, 0);
      EXPECT_EQ(screen_cell(c.row, c.col).attr, mono ? c.mono : c.color)
          << screen_text(c.row, c.col, 6) << (mono ? " mono" : "");
    }
  }
  // The setting belongs to the toolkit, not to this test, so it is put back.
  vk::toolkit().monochrome = false;
}

// The press both brings the focus to the list and highlights the item under it, with no release
// needed.
TEST_F(ObjectTest, ListBoxPressFocusesIt) {
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  input().press(kListTop + 2, kListLeft + 3);
  vcProcessEvents();
  EXPECT_EQ(win->focused(), list);
  EXPECT_EQ(screen_cell(kListTop + 2, kListLeft + 1).attr, 0x4F);
}

// Interior row 2, column 30, moved by one for the window's frame.
constexpr int kRb1Row = 3, kRb1Col = 31;  // screen cell of "( ) Choice 1 or A"

// The mark is read from the variable when the button is drawn, so changing mark1 shows on screen
// after the next VCM_DRAW.
TEST_F(ObjectTest, RadioButtonDrawsItsMarkFromTheVariable) {
  EXPECT_EQ(screen_text(kRb1Row, kRb1Col, 17), "( ) Choice 1 or A");
  for (int c = 0; c < 17; ++c) ASSERT_EQ(screen_cell(kRb1Row, kRb1Col + c).attr, 0x30) << c;
  mark1 = 1;
  vcSendMsg(VCM_DRAW, rb1, 0, 0, 0);
  EXPECT_EQ(screen_text(kRb1Row, kRb1Col, 3), "(*)");
}

TEST_F(ObjectTest, FocusColoursOnlyTheRadioButtonsMarkCell) {
  vcSendMsg(VCM_FOCUS, rb1, 0, 0, 0);
  EXPECT_EQ(screen_cell(kRb1Row, kRb1Col).attr, 0x30);
  EXPECT_EQ(screen_cell(kRb1Row, kRb1Col + 1).attr, 0x4F);
  EXPECT_EQ(screen_cell(kRb1Row, kRb1Col + 2).attr, 0x30);
  EXPECT_EQ(screen_cell(kRb1Row, kRb1Col + 4).attr, 0x30);
  vcSendMsg(VCM_FOCUS, rb2, 0, 0, 0);
  EXPECT_EQ(screen_cell(kRb1Row, kRb1Col + 1).attr, 0x30);
}

// A second Space does not toggle the mark off. rb1 and rb2 are in separate groups, so marking rb2
// leaves rb1 marked too.
TEST_F(ObjectTest, SpaceMarksAndMarkingAgainOrAnotherNeverClears) {
  input().key(vckey.nextfld).key(' ').key(' ').key(vckey.nextfld).key(' ');
  vcProcessEvents();
  EXPECT_EQ(mark1, 1);
  EXPECT_EQ(mark2, 1);
  EXPECT_EQ(screen_text(kRb1Row, kRb1Col, 3), "(*)");
  EXPECT_EQ(screen_text(kRb1Row + 2, kRb1Col, 3), "(*)");
}

// Column 8 of the button lies in its text, so the whole label takes the press, not just the mark.
TEST_F(ObjectTest, PressOnARadioButtonFocusesAndMarksIt) {
  input().press(kRb1Row, kRb1Col + 8);
  vcProcessEvents();
  EXPECT_EQ(mark1, 1);
  EXPECT_EQ(win->focused(), rb1);
  EXPECT_EQ(vktest::trimmed_row(24), "");  // no status text: blanked
}

// gy has no VCO_GROUP and so shares the group of gx. Marking it must set x back to 0 and also
// redraw X, at interior (6, 50) and so screen (7, 51), without its asterisk.
TEST_F(ObjectTest, RadioButtonsOfOneGroupAreExclusive) {
  int16_t x = 0, y = 0;
  VCOBJ gx = vcRadioBtn(6, 50, "X", nullptr, VCO_GROUP | VCO_ON_PRESS, &x);
  VCOBJ gy = vcRadioBtn(7, 50, "Y", nullptr, VCO_ON_PRESS, &y);  // same group as X
  vcSendMsg(VCM_ACTIVATE, gx, 0, 0, 0);
  vcSendMsg(VCM_ACTIVATE, gy, 0, 0, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(screen_text(7, 51, 3), "( )");
}

// The same press marks rb1 when the form is started.
TEST_F(ObjectTest, ActivationOfAnEndedFormMarksNothing) {
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  input().press(kRb1Row, kRb1Col);
  vcProcessEvents();
  EXPECT_EQ(mark1, 0);
}

constexpr int kOkRow = 10, kOkCol = 5;  // " OK " on screen

// ok still has the focus when it is disabled, so the disabled colour must win over the focused
// one.
TEST_F(ObjectTest, PushButtonColoursByFocus) {
  EXPECT_EQ(screen_text(kOkRow, kOkCol, 4), " OK ");
  EXPECT_EQ(screen_cell(kOkRow, kOkCol).attr, 0x20);
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  EXPECT_EQ(screen_cell(kOkRow, kOkCol + 3).attr, 0x4F);
  ok->flags |= VCO_DISABLED;
  vcSendMsg(VCM_DRAW, ok, 0, 0, 0);
  EXPECT_EQ(screen_cell(kOkRow, kOkCol).attr, 0x27);
}

// The press alone moves the focus and shows the status text; the handler waits for the release.
// The release may be on another cell of the label than the press.
TEST_F(ObjectTest, PushButtonPressFocusesAndReleaseOverItActivates) {
  input().press(kOkRow, kOkCol + 1).then([&] {
    EXPECT_EQ(win->focused(), ok);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(vktest::trimmed_row(24), " Press OK");
  });
  input().release(kOkRow, kOkCol + 2);
  vcProcessEvents();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(pressed, ok);
}

// The label covers columns 5 to 8, so the first release, at column 9, misses it by one cell. The
// focus gained by the press stays with ok although nothing was activated.
TEST_F(ObjectTest, ReleaseElsewhereDoesNotActivate) {
  input().press(kOkRow, kOkCol).release(kOkRow, kOkCol + 4);  // just past the label
  input().press(kOkRow, kOkCol).drag(6, 40).release(6, 40);
  vcProcessEvents();
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(win->focused(), ok);
}

// No press came first, so ok has no focus and the release must not count as a click.
TEST_F(ObjectTest, ReleaseOnAnUnfocusedButtonDoesNotActivate) {
  input().release(kOkRow, kOkCol);
  vcProcessEvents();
  EXPECT_EQ(presses, 0);
}

// Focus cannot show here that a click began on the button, so the press itself has to be
// remembered. A release without a press does nothing, a full click activates, and a press dragged
// away before the release does nothing.
TEST_F(ObjectTest, AButtonThatTakesNoFocusAnswersAClickBegunOnIt) {
  constexpr int kOffCol = 15;  // " Off " on screen
  input().release(kOkRow, kOffCol + 1).then([&] { EXPECT_EQ(presses, 0); });
  input().click(kOkRow, kOffCol + 1);
  input().press(kOkRow, kOffCol).drag(6, 40).release(6, 40);  // released elsewhere
  vcProcessEvents();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(pressed, off);
  EXPECT_EQ(win->focused(), list);
  EXPECT_EQ(vktest::trimmed_row(24), " Pick one");
}

TEST_F(ObjectTest, EnterActivatesTheFocusedPushButton) {
  vcSendMsg(VCM_FOCUS, quit, 0, 0, 0);
  input().key(vckey.retkey);
  vcProcessEvents();
  EXPECT_EQ(pressed, quit);
  // Tab wraps from quit to list, so the unchanged count of 1 shows that the second Enter reached
  // no button.
  input().key(vckey.nextfld).key(vckey.retkey);  // the list box takes no Enter
  vcProcessEvents();
  EXPECT_EQ(presses, 1);
}

// The click on ok gives the one activation. After that q is selected by a press inside it, ok
// loses its focused look, and Enter must not reach it. A press back on win restores the look, as
// the form has kept its focus index.
TEST_F(ObjectTest, APressOnAnotherWindowSelectsIt) {
  VCWIN q = vcCreateWin(nullptr, 12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(),
                        vcColorFromID(1), 102, nullptr);
  input().press(kOkRow, kOkCol).release(kOkRow, kOkCol);
  input().press(15, 15).then([&] { EXPECT_EQ(vcCurrentWin(), q); });
  input().key(vckey.retkey);  // the question window has no form: nothing
  vcProcessEvents();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(screen_cell(kOkRow, kOkCol).attr, 0x20);  // drawn unfocused
  input().press(1, 70);
  vcProcessEvents();
  EXPECT_EQ(vcCurrentWin(), win);
  EXPECT_EQ(screen_cell(kOkRow, kOkCol).attr, 0x4F);
}

}  // namespace

namespace {

// A button whose handler opens a box and waits for a key or press, the way
// an information box does.
class BoxButtonTest : public vktest::ControlFormTest {
 protected:
  // Static so that it can serve as a plain handler. It waits inside the activation, so the
  // script's next steps are read by vcGetOne here and not by the outer loop, and no object sees
  // them until the box is closed.
  static int open_box(VCOBJ) {
    ++opened;
    VCWIN box =
        vcWinOpenX(14, 30, 20, 60, " Box ", VCW_SHADOW, 0, 0, vcStdBorder(), vcColorFromID(2));
    int got;
    // Releases, drags and moves are passed over so that the tail of a mouse action does not close
    // the box. The 0 returned for a quit or for the end of input does end the wait; otherwise the
    // loop would spin without end.
    do got = vcGetOne(nullptr);
    while (got == VCM_MOUSE_RELEASE || got == VCM_MOUSE_DRAG || got == VCM_MOUSE_MOVE);
    vcWinClose(box);
    return 0;
  }
  // Static because the handler has no fixture object, and therefore reset by the test.
  static inline int opened = 0;
};

TEST_F(BoxButtonTest, APressThatEndsTheWaitIsConsumedAndItsReleaseActsAfterwards) {
  opened = 0;
  VCOBJ info = vcPushBtnX(win, 0, 49, " Info ", open_box, VCO_GROUP | VCO_ON_RELEASE, nullptr,
                          "About", "", nullptr);
  // Info starts at screen column 50, so column 51 is on its label. The callback runs while the
  // handler is still waiting, with the box open.
  input().click(1, 51).then([&] { EXPECT_EQ(opened, 1); });
  input().move(15, 40).press(10, 5).then([&] {
    EXPECT_EQ(vcCurrentWin(), win);   // the box is closed
    EXPECT_EQ(win->focused(), info);  // the press on OK reached nothing
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(vktest::trimmed_row(24), " About");
  });
  input().release(10, 5);  // over OK, which has no focus: nothing
  input().click(1, 51);    // a new click opens the box again ...
  // Info still has the focus from its click, so the release over it activates it even though the
  // press was used up by the box. That makes the third opening, and the key x ends its wait.
  input().press(1, 51);    // ... this press ends it, and its release reopens it
  input().release(1, 51).key('x');
  vcProcessEvents();
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(presses, 0);
}

}  // namespace
