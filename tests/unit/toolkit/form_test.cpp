// Forms: focus order by groups, start and end, focus refused, status texts.
#include <gtest/gtest.h>

#include "control_form_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vktest::trimmed_row;

// The form is already started, with list focused, when a test body begins. A test that wants a
// different start must end or abort the form first, because a started form ignores VCM_STARTFORM.
class FormTest : public vktest::ControlFormTest {};

// Columns 1 and 40 are both checked because the status colour must reach past the end of the short
// text.
TEST_F(FormTest, StartFocusesTheFirstObjectAndShowsItsStatusText) {
  EXPECT_EQ(win->focused(), list);
  EXPECT_EQ(vcCurrentWin(), win);
  EXPECT_EQ(trimmed_row(24), " Pick one");
  EXPECT_EQ(screen_cell(24, 1).attr, 0x1F);
  EXPECT_EQ(screen_cell(24, 40).attr, 0x1F);
}

// From list, five Tabs give rb1, rb2, ok, quit and, wrapping, list again; the two Shift-Tabs then
// wrap back to quit and go on to ok. Each callback runs after the key before it has been handled,
// so it records where that key left the focus.
TEST_F(FormTest, TabAndShiftTabWrapAndSkipObjectsThatTakeNoFocus) {
  std::vector<VCOBJ> seen;
  for (int i = 0; i < 5; ++i)
    input().key(vckey.nextfld).then([&] { seen.push_back(win->focused()); });
  input().key(vckey.prevfld).then([&] { seen.push_back(win->focused()); });
  input().key(vckey.prevfld).then([&] { seen.push_back(win->focused()); });
  vcProcessEvents();
  const std::vector<VCOBJ> expected = {rb1, rb2, ok, quit, list, quit, ok};
  EXPECT_EQ(seen, expected);
}

// Without VCO_GROUP gy joins the group that gx opens, so the pair is one Tab stop. From quit the
// first Tab enters at gx and the second passes over gy and wraps to list.
TEST_F(FormTest, TabStepsFromGroupToGroup) {
  int16_t x = 0, y = 0;
  VCOBJ gx = vcRadioBtn(6, 50, "X", nullptr, VCO_GROUP | VCO_ON_PRESS, &x);
  VCOBJ gy = vcRadioBtn(7, 50, "Y", nullptr, VCO_ON_PRESS, &y);  // in the group X starts
  std::vector<VCOBJ> seen;
  auto note = [&] { seen.push_back(win->focused()); };
  vcSendMsg(VCM_FOCUS, quit, 0, 0, 0);
  input().key(vckey.nextfld).then(note).key(vckey.nextfld).then(note);
  input().key(vckey.prevfld).then(note);
  // gx is disabled while it holds the focus; Shift-Tab must still leave the group backwards, to
  // quit, and not land on gy.
  input().then([&] { gx->flags |= VCO_DISABLED; }).key(vckey.prevfld).then(note);
  vcProcessEvents();
  const std::vector<VCOBJ> expected = {gx, list, gx, quit};
  EXPECT_EQ(seen, expected);
  vcSendMsg(VCM_FOCUS, quit, 0, 0, 0);
  input().key(vckey.nextfld);  // the group's first member is disabled: the next one
  vcProcessEvents();
  EXPECT_EQ(win->focused(), gy);
}

TEST_F(FormTest, DisabledObjectsAreSkippedToo) {
  rb1->flags |= VCO_DISABLED;
  input().key(vckey.nextfld);
  vcProcessEvents();
  EXPECT_EQ(win->focused(), rb2);
  // A direct focus request is refused as well; a non-zero result means the focus did not move.
  EXPECT_EQ(vcSendMsg(VCM_FOCUS, rb1, 0, 0, 0) != 0, true);
}

// rb1 has no status text, so focusing it must wipe " Press OK" rather than leave it standing, and
// the blanked line keeps its colour.
TEST_F(FormTest, FocusShowsTheStatusTextOrBlanksTheLine) {
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  EXPECT_EQ(trimmed_row(24), " Press OK");
  vcSendMsg(VCM_FOCUS, rb1, 0, 0, 0);
  EXPECT_EQ(trimmed_row(24), "");
  EXPECT_EQ(screen_cell(24, 1).attr, 0x1F);
}

// Two Downs move the highlight from item 1 to item 3, but subject keeps 1 until ending the form
// commits it.
TEST_F(FormTest, EndedFormRefusesFocusAndActivationAndCommitsInOrder) {
  input().key(vckey.down).key(vckey.down);
  vcProcessEvents();
  EXPECT_EQ(subject, 1);  // not before the commit
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  EXPECT_EQ(subject, 3);
  EXPECT_FALSE(win->form.started);
  EXPECT_EQ(win->focused(), list);  // focus index stays
  EXPECT_NE(vcSendMsg(VCM_FOCUS, ok, 0, 0, 0), 0);
  EXPECT_EQ(win->focused(), list);
  vcSendMsg(VCM_ACTIVATE, ok, 0, 0, 0);
  EXPECT_EQ(presses, 0);
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  EXPECT_EQ(win->focused(), list);
  // The same message that did nothing on the ended form now presses ok, which shows that the
  // form's state blocked it.
  vcSendMsg(VCM_ACTIVATE, ok, 0, 0, 0);
  EXPECT_EQ(presses, 1);
}

// Indexes count from 0 and include objects that Tab skips: ok is the fourth Tab stop but has index
// 4.
TEST_F(FormTest, StartFormWithAnIndexFocusesThatObjectAndIsIgnoredWhenStarted) {
  vcSendMsg(VCM_STARTFORM, win, 4, 0, 0);  // started already: nothing
  EXPECT_EQ(win->focused(), list);
  vcSendMsg(VCM_ABORT, win, 0, 0, 0);
  EXPECT_FALSE(win->form.started);
  vcSendMsg(VCM_STARTFORM, win, 4, 0, 0);
  EXPECT_EQ(win->focused(), ok);
}

// Down has moved the highlight to item 2, so a commit would show up as subject 2.
TEST_F(FormTest, EscAbortsTheFormWithoutCommitting) {
  input().key(vckey.down).key(vckey.abort);
  vcProcessEvents();
  EXPECT_FALSE(win->form.started);
  EXPECT_EQ(subject, 1);
}

// The form is ended first so that the later start is not ignored. list drops out as disabled and
// rb1 by VCO_NOFOCUS, which leaves rb2, an object without status text.
TEST_F(FormTest, StartFocusesTheFirstObjectThatCanTakeTheFocus) {
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  list->flags |= VCO_DISABLED;
  rb1->flags |= VCO_NOFOCUS;
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  EXPECT_EQ(win->focused(), rb2);
  EXPECT_EQ(trimmed_row(24), "");
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  vcSendMsg(VCM_STARTFORM, win, 1, 0, 0);  // the object asked for cannot: the first that can
  EXPECT_EQ(win->focused(), rb2);
}

// Taking the focus sets the mark. After the restart list is marked again because the start itself
// focuses it, while ok shows that the old marks were cleared.
TEST_F(FormTest, StartClearsTheVisitedMarks) {
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  EXPECT_TRUE(list->visited);
  EXPECT_TRUE(ok->visited);
  EXPECT_FALSE(rb1->visited);
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  EXPECT_TRUE(list->visited);
  EXPECT_FALSE(ok->visited);
}

// A required object without a value keeps the focus unless the
// focus is moved without asking it (301 with p1 = 1).
TEST_F(FormTest, RequiredObjectWithoutAValueKeepsTheFocus) {
  // rb1's value is mark1, and 0 counts as having none.
  rb1->flags |= VCO_REQUIRED;
  vcSendMsg(VCM_FOCUS, rb1, 0, 0, 0);
  input().key(vckey.nextfld).key(vckey.prevfld).then([&] { EXPECT_EQ(win->focused(), rb1); });
  input().click(10, 5).then([&] {  // " OK ": neither focused nor pressed
    EXPECT_EQ(win->focused(), rb1);
    EXPECT_EQ(presses, 0);
  });
  input().key(' ').key(vckey.nextfld);  // marked: it lets go
  vcProcessEvents();
  EXPECT_EQ(win->focused(), rb2);

  // Clearing the variable behind the button is enough to make rb1 hold the focus again, since the
  // value is looked at when the focus is about to leave.
  mark1 = 0;
  vcSendMsg(VCM_FOCUS, rb1, 0, 0, 0);
  EXPECT_NE(vcSendMsg(VCM_FOCUS, ok, 0, 0, 0), 0);
  EXPECT_EQ(vcSendMsg(VCM_FOCUS, ok, 1, 0, 0), 0);
  EXPECT_EQ(win->focused(), ok);
  // Ending and starting the form ask nobody either.
  vcSendMsg(VCM_FOCUS, rb1, 1, 0, 0);
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  EXPECT_FALSE(win->form.started);
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  EXPECT_EQ(win->focused(), list);
}

std::string g_topic;
VCOBJ g_help_obj = nullptr;
// Copies the topic, because a string_view does not own its characters and the test reads them
// after the call.
int on_help(std::string_view topic, VCOBJ obj) {
  g_topic = std::string(topic);
  g_help_obj = obj;
  return 0;
}

TEST_F(FormTest, HelpKeyCallsTheHandlerWithTheFocusedObjectsTopic) {
  input().key(vckey.help);
  vcProcessEvents();  // no handler yet: nothing happens
  vcSetHelpHandler(on_help);
  input().key(vckey.help);
  vcProcessEvents();
  EXPECT_EQ(g_topic, "TOPIC");
  EXPECT_EQ(g_help_obj, list);
}

// The box starts at row 14 and does not cover ok on row 10, so the colour change there comes from
// redrawing ok, not from being hidden. Closing the box must also write ok's status text again,
// over the text put there meanwhile.
TEST_F(FormTest, AWindowOnTopTakesTheFocusLookAndClosingGivesItBack) {
  vcSendMsg(VCM_FOCUS, ok, 0, 0, 0);
  EXPECT_EQ(screen_cell(10, 5).attr, 0x4F);
  VCWIN box = vcWinOpenX(14, 5, 20, 40, "", 0, 0, 0, vcStdBorder(), vcColorFromID(2));
  EXPECT_EQ(screen_cell(10, 5).attr, 0x20);  // drawn unfocused
  vcStatSay("something else", 0x1F);
  vcWinClose(box);
  EXPECT_EQ(vcCurrentWin(), win);
  EXPECT_EQ(screen_cell(10, 5).attr, 0x4F);
  EXPECT_EQ(trimmed_row(24), " Press OK");
}

}  // namespace
