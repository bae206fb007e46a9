// Text editors on screen: drawing, keys, the full buffer, commit and reload.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vk::screen_text;

// A window at screen rows 2-8, columns 0-30 (interior from (3, 1)) with one
// editor of 12 x 2 at interior (1, 2), that is screen rows 4-5 from column 3.
class TextEditorTest : public vktest::HeadlessTest {
 protected:
  // The zero fill matters to make(), which copies the text without its terminator: the zeros
  // behind it end the string. It also leaves no bytes of an earlier test's text in the field.
  void SetUp() override {
    HeadlessTest::SetUp();
    std::fill(std::begin(field), std::end(field), '\0');
    w = vcWinOpenX(2, 0, 8, 30, "", VCW_CURSOR, 0, 0, vcBorderFromID(1), vcColorFromID(4));
  }
  // Copies the text into the field first, because the editor is handed that field as it is
  // created, then starts the form, which puts the focus on the editor. The default capacity of 498
  // stays below the 500 bytes of the field.
  VCOBJ make(const std::string& text, int capacity = 498) {
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), sizeof field));
    ed = vcTextEdX(w, 1, 2, 12, 2, field, capacity, 2, nullptr, "Type here", "", nullptr,
                   vcBorderFromID(0));
    // A second object gives the focus somewhere to go: vckey.nextfld and Tab leave the editor for
    // this button, and vckey.prevfld comes back.
    other =
        vcPushBtnX(w, 4, 2, " Go ", nullptr, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "", nullptr);
    vcStartForm(w, nullptr);
    return ed;
  }
  std::string rows() { return screen_text(4, 3, 12) + "|" + screen_text(5, 3, 12); }
  // Sends the commit message straight to the editor instead of closing the form, then reads the
  // field. Before this call the field still holds what make() or the test put there, so typed text
  // can only be checked through here.
  std::string committed() {
    vcSendMsg(VCM_COMMIT, ed, 0, 0, 0);
    return std::string(field);
  }

  char field[500];
  VCWIN w = nullptr;
  VCOBJ ed = nullptr, other = nullptr;
};

TEST_F(TextEditorTest, DrawsWrappedTextInTheFocusColours) {
  // "one two " takes 8 of the 12 columns and "three" would need 13, so it wraps; "three four "
  // takes 11, so "five" goes to a third row that the 2-row view does not show.
  make("one two three four five");
  EXPECT_EQ(rows(), "one two     |three four  ");
  EXPECT_EQ(screen_cell(4, 3).attr, 0x1F);
  EXPECT_EQ(screen_cell(5, 14).attr, 0x1F);
  EXPECT_EQ(screen_text(4, 2, 1), " ") << "nothing drawn left of the editor";
  // The lambda is queued and runs inside vcProcessEvents(), after the key before it has been
  // handled. script_done() at the end proves that the checks ran at all.
  input().key(vckey.nextfld).then([&] {
    EXPECT_EQ(screen_cell(4, 3).attr, 0x17);
    EXPECT_EQ(screen_cell(5, 14).attr, 0x17);
  });
  vcProcessEvents();
  EXPECT_TRUE(input().script_done());
}

TEST_F(TextEditorTest, CursorFollowsTheTextAndTheViewScrolls) {
  make("one two three four five");
  input().then([&] {
    const vk::Frame& f = input().presented();
    EXPECT_TRUE(f.cursor_visible);
    EXPECT_EQ(f.cursor_row, 4);
    EXPECT_EQ(f.cursor_col, 3);
  });
  // The first End stops on row one's blank, the second goes to the end of "five" on the third row.
  // The view scrolls by one, so the cursor shows on screen row 5, at column 3 + 4 = 7.
  input().key(vckey.end).key(vckey.end).then([&] {
    EXPECT_EQ(rows(), "three four  |five        ");
    EXPECT_EQ(input().presented().cursor_row, 5);
    EXPECT_EQ(input().presented().cursor_col, 7);
  });
  // Two rows up from the third row is the first one, which had scrolled out, so the view has to
  // come back by one row.
  input().key(vckey.up).key(vckey.up).then([&] {
    EXPECT_EQ(rows(), "one two     |three four  ");
    EXPECT_EQ(input().presented().cursor_row, 4);
  });
  input().click(5, 5).then([&] {
    EXPECT_EQ(input().presented().cursor_row, 5);
    EXPECT_EQ(input().presented().cursor_col, 5);
  });
  vcProcessEvents();
  EXPECT_TRUE(input().script_done());
}

struct KeysCase {
  const char* name;
  std::vector<int> keys;
  const char* stored;
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

class TextEditorKeys : public TextEditorTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(TextEditorKeys, EditAndCommit) {
  make("abc def");
  // Every case starts from "abc def" with the cursor on 'a'. The whole key list is queued before
  // the event loop runs.
  for (int k : GetParam().keys) input().key(k);
  vcProcessEvents();
  EXPECT_EQ(committed(), GetParam().stored);
}

// The texts follow from the cursor: in BackspaceAndDel 'f' goes at the end and 'a' at the start,
// leaving "bc de". AltRReloadsTheField gets "abc def" back because nothing was committed, so the
// field still holds it. In TabIsLeftToTheForm the 'Q' reaches the button, not the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditorKeys,
    ::testing::Values(KeysCase{"TypeInserts", {'X', 'Y'}, "XYabc def"},
                      KeysCase{"EnterEndsAParagraph", {0x14D, 0x14D, 0x0D}, "ab\nc def"},
                      KeysCase{"BackspaceAndDel", {0x14F, 0x08, 0x147, 0x153}, "bc de"},
                      KeysCase{"LeftRight", {0x14D, 0x14D, 0x14B, '-'}, "a-bc def"},
                      KeysCase{"InsSwitchesToOverwrite", {0x152, 'X', 'Y'}, "XYc def"},
                      KeysCase{"AltDDeletesTheRow", {0x120}, ""},
                      KeysCase{"AltCEmpties", {'Q', 0x12E, 'Z'}, "Z"},
                      KeysCase{"AltRReloadsTheField", {'Q', 0x153, 0x113}, "abc def"},
                      KeysCase{"TabIsLeftToTheForm", {0x09, 'Q'}, "abc def"}),
    vktest::CaseName());

// Rows "one two ", "three four ", "five": End once stops on the first row's
// blank, a second End in a row goes to the end of the paragraph.
TEST_F(TextEditorTest, EndCountsAsRepeatedOnlyWithNoOtherKeyBetween) {
  make("one two three four five");
  // Leaving the editor and coming back breaks the pair, so the second End is a first one again and
  // 'X' lands right after "two", not after "five".
  input().key(vckey.end).key(vckey.nextfld).key(vckey.prevfld).key(vckey.end).key('X');
  input().key(vckey.end).key(0x13F).key(vckey.end).key('Y');  // F5: a key the editor leaves
  input().key(vckey.end).key(vckey.end).key('Z');
  vcProcessEvents();
  EXPECT_EQ(committed(), "one twoXY three four fiveZ");
}

TEST_F(TextEditorTest, FullEditorRefusesGrowthWithTheUrgentBox) {
  const std::string full(498, 'a');
  // 498 characters fill the default capacity exactly, so one more is already too many.
  make(full);
  bool box_seen = false;
  input().key('x').then([&] {
    box_seen = true;
    EXPECT_NE(vcCurrentWin(), w);
    EXPECT_NE(vktest::screen_rows(0, 24).find(" Editor buffer is Full! "), std::string::npos);
  });
  // The order counts: this Enter closes the first box, the next one reaches the editor and opens a
  // second box, and the blank further down closes that one.
  input().key(vckey.retkey);            // OK
  input().key(vckey.retkey).then([&] {  // Enter is refused the same way
    EXPECT_NE(vktest::screen_rows(0, 24).find(" Editor buffer is Full! "), std::string::npos);
  });
  input().key(' ');
  // The refused keys changed nothing and did not move the cursor, so 'b' replaces the first 'a'
  // and the length stays 498.
  input().key(vckey.ins).key('b');  // overwriting is still allowed
  vcProcessEvents();
  EXPECT_TRUE(box_seen);
  EXPECT_EQ(vcCurrentWin(), w);
  EXPECT_EQ(w->focused(), ed);
  EXPECT_EQ(committed(), "b" + full.substr(1));
}

TEST_F(TextEditorTest, CommitDropsLateParagraphEndsAndPutFldBufLeavesItAlone) {
  make("x");
  input().key(vckey.clear);
  for (int i = 0; i < 496; ++i) input().key('y');
  // The paragraph end typed after 496 characters is accepted without a box, yet the commit leaves
  // it out: the field gets the 496 'y' and the 'z' with no line break between.
  input().key(vckey.retkey).key('z');
  vcProcessEvents();
  // Changes the field behind the editor's back. The commit then writes the editor's own text over
  // "other", which shows that vcPutFldBuf() did not load the field into it.
  std::strcpy(field, "other");
  vcPutFldBuf(ed, field);
  EXPECT_EQ(committed(), std::string(496, 'y') + "z");
}

}  // namespace
