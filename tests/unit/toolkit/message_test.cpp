// Messages: send and post, the window filter, the event loop's ends, and the
// key wait vcGetOne.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/toolkit_internals.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

// One message as the window filter saw it.
struct Seen {
  int msg;
  vk::Target* target;
  int32_t p1;
};
// Global because the filter is a plain function and has no access to the fixture.
std::vector<Seen> g_seen;

// Records first and then hands the message to the default filter, which carries it out. That order
// puts a message ahead of those it causes, such as VCM_ENDFORM before its commits; without the
// hand-over the tests would see messages that have no effect.
int recording_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  g_seen.push_back({msg, target, p1});
  return vcDefaultWinFilter(msg, target, p1, p2, p3);
}

int g_activations = 0;
int on_activate(VCOBJ) {
  ++g_activations;
  return 0;
}

// A window with two push buttons, a and b, each in a group of its own, whose messages all pass
// through the recording filter. The form is started with a focused.
class MessageTest : public vktest::HeadlessTest {
 protected:
  // The globals outlive a test, so they are cleared before the window exists. The record is
  // emptied again at the end because starting the form sends messages through the filter too.
  void SetUp() override {
    HeadlessTest::SetUp();
    g_seen.clear();
    g_activations = 0;
    win = vcCreateWin(nullptr, 0, 0, 11, 79, "", 0, 0, 0, vcStdBorder(), vcColorFromID(4), 101,
                      recording_filter);
    a = vcPushBtnX(win, 1, 1, " A ", on_activate, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
                   nullptr);
    // Row 1, column 10 inside the frame is screen row 2, column 11, the cell that the mouse tests
    // press.
    b = vcPushBtnX(win, 1, 10, " B ", on_activate, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
                   nullptr);
    vcStartForm(win, nullptr);
    g_seen.clear();
  }
  // Drops targets and parameters so that a whole run compares with a plain list of message
  // numbers.
  std::vector<int> numbers() const {
    std::vector<int> out;
    for (const auto& s : g_seen) out.push_back(s.msg);
    return out;
  }
  VCWIN win = nullptr;
  VCOBJ a = nullptr, b = nullptr;
};

// The draw of b is posted first, yet the sent draw of a reaches the filter before it. The loop
// then delivers the two posted messages in the order they were posted.
TEST_F(MessageTest, SendActsAtOncePostWaitsForTheLoopInOrder) {
  vcPostMsg(VCM_DRAW, b, 0, 0, 0);
  vcSendMsg(VCM_DRAW, a, 0, 0, 0);
  vcPostMsg(VCM_ACTIVATE, b, 0, 0, 0);
  EXPECT_EQ(numbers(), std::vector<int>{VCM_DRAW});
  EXPECT_EQ(g_activations, 0);
  vcProcessEvents();
  EXPECT_EQ(numbers(), (std::vector<int>{VCM_DRAW, VCM_DRAW, VCM_ACTIVATE}));
  EXPECT_EQ(g_seen[1].target, b);
  EXPECT_EQ(g_activations, 1);
}

TEST_F(MessageTest, TheFilterSeesKeysForTheFocusedObject) {
  input().key('x').key(vckey.retkey);
  vcProcessEvents();
  // The entries are the key x, the key Enter and the activation Enter leads to. The assertion
  // stops the test before index 2 would be read from a shorter record.
  ASSERT_GE(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].msg, VCM_KEY);
  EXPECT_EQ(g_seen[0].target, a);
  EXPECT_EQ(g_seen[0].p1, 'x');
  EXPECT_EQ(g_seen[2].msg, VCM_ACTIVATE);  // Enter on a push button
  EXPECT_EQ(g_activations, 1);
}

// The press focuses b before b receives it, and the release causes the activation. Ending the form
// commits a and then b, in the order they were created, and the new start focuses a.
TEST_F(MessageTest, TheFilterSeesMouseFocusActivationCommitAndStartForTheObjects) {
  input().press(2, 11).release(2, 11).move(5, 40);  // on " B ", then over no object
  vcProcessEvents();
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  vcSendMsg(VCM_STARTFORM, win, 0, 0, 0);
  const std::vector<int> expected = {
      VCM_FOCUS,   VCM_MOUSE_PRESS, VCM_MOUSE_RELEASE, VCM_ACTIVATE,  VCM_MOUSE_MOVE,
      VCM_ENDFORM, VCM_COMMIT,      VCM_COMMIT,        VCM_STARTFORM, VCM_FOCUS};
  // Has to be an assertion, since the loop below indexes g_seen by the length of targets.
  ASSERT_EQ(numbers(), expected);
  const std::vector<vk::Target*> targets = {b, b, b, b, win, win, a, b, win, a};
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(g_seen[i].target, targets[i]) << i;
  EXPECT_EQ(g_seen[4].p1, 5);  // screen row of the move
  EXPECT_EQ(g_seen[9].p1, 1);  // a form start asks nobody for the focus
  EXPECT_EQ(g_activations, 1);
}

// The double click arrives as one message in place of a press, and it captures the mouse as a
// press does: the drag to row 6, column 40 still goes to b. The last release, at column 12, is
// over b again and so activates it a second time.
TEST_F(MessageTest, DoubleClickGoesToTheObjectUnderThePointerAndDragsFollowThePress) {
  input().click(2, 11).double_click(2, 11).drag(6, 40).release(2, 12);
  vcProcessEvents();
  // Picks out the mouse messages by their number range, which leaves the focus and activation
  // messages out of the comparison.
  std::vector<int> mouse;
  for (const auto& s : g_seen)
    if (s.msg >= VCM_MOUSE_PRESS && s.msg <= VCM_MOUSE_DOUBLE) {
      mouse.push_back(s.msg);
      EXPECT_EQ(s.target, b);
    }
  EXPECT_EQ(mouse, (std::vector<int>{VCM_MOUSE_PRESS, VCM_MOUSE_RELEASE, VCM_MOUSE_DOUBLE,
                                     VCM_MOUSE_DRAG, VCM_MOUSE_RELEASE}));
  EXPECT_EQ(g_activations, 2);  // each release over the focused button
}

TEST_F(MessageTest, KeysGoToTheWindowWhenItsFormIsNotStarted) {
  vcSendMsg(VCM_ENDFORM, win, 0, 0, 0);
  // Ending the form has itself left messages in the record.
  g_seen.clear();
  input().key(vckey.retkey);
  vcProcessEvents();
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].target, win);
  EXPECT_EQ(g_activations, 0);
}

// Posted messages are taken before new input, so when VCM_QUIT ends the loop both the activation
// behind it and the scripted Enter are still waiting.
TEST_F(MessageTest, TheLoopReturnsAfterDeliveringQuitAndLeavesTheRest) {
  vcPostMsg(VCM_QUIT, a, 0, 0, 0);
  vcPostMsg(VCM_ACTIVATE, a, 0, 0, 0);
  input().key(vckey.retkey);
  vcProcessEvents();
  EXPECT_EQ(numbers(), std::vector<int>{VCM_QUIT});
  EXPECT_EQ(g_activations, 0);
  EXPECT_FALSE(input().script_done());
}

TEST_F(MessageTest, QuitSentFromAHandlerEndsTheLoop) {
  // Static because the handler must be a lambda without captures to convert to a function pointer,
  // and such a lambda can still name a static.
  static VCOBJ quit_target;
  quit_target = a;
  vcPushBtnX(
      win, 2, 1, " Q ", [](VCOBJ) { return vcPostMsg(VCM_QUIT, quit_target, 0, 0, 0); },
      VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "", nullptr);
  bool went_on = false;
  // From a, two Tabs pass b and reach the button just added. Its handler posts the quit, and the
  // loop must return before it gets to the callback.
  input().key(vckey.nextfld).key(vckey.nextfld).key(vckey.retkey).then([&] { went_on = true; });
  input().key('x');
  vcProcessEvents();
  EXPECT_FALSE(went_on);
}

// Unlike a quit, termination is remembered: the key wait returns 0 and a second loop returns, both
// without reading the key.
TEST_F(MessageTest, TerminateEndsTheLoopAndEveryLaterWait) {
  input().terminate().key('x');
  vcProcessEvents();
  EXPECT_EQ(vcGetOne(nullptr), 0);
  vcProcessEvents();
  EXPECT_FALSE(input().script_done());  // 'x' never read
}

TEST_F(MessageTest, RedrawPresentsTheWholeScreen) {
  vcAtSay(3, 3, "here");
  const int before = input().present_count();
  input().redraw();
  vcProcessEvents();
  EXPECT_GT(input().present_count(), before);
  // Text written at (3, 3) in the window appears at (4, 4) on screen because the frame takes the
  // first row and column.
  EXPECT_EQ(input().presented().at(4, 4).ch, 'h');
}

// A key returns its code, a mouse message its message number, and a quit returns 0. The dropped
// activation and focus change are lost for good, as the count and the unchanged focus show.
TEST_F(MessageTest, GetOneDropsOtherMessagesAndReturnsTheFirstKeyMouseOrQuit) {
  vcPostMsg(VCM_DRAW, a, 0, 0, 0);
  vcPostMsg(VCM_ACTIVATE, a, 0, 0, 0);
  vcPostMsg(VCM_FOCUS, b, 0, 0, 0);
  vcPostMsg(VCM_KEY, a, 'k', 0, 0);
  vcPostMsg(VCM_MOUSE_RELEASE, a, 0, 0, 0);
  vcPostMsg(VCM_QUIT, a, 0, 0, 0);
  VCMSG m;
  EXPECT_EQ(vcGetOne(&m), 'k');
  EXPECT_EQ(m.msg, VCM_KEY);
  EXPECT_EQ(vcGetOne(nullptr), VCM_MOUSE_RELEASE);
  EXPECT_EQ(vcGetOne(nullptr), 0);
  EXPECT_EQ(g_activations, 0);
  EXPECT_TRUE(g_seen.empty());  // nothing was delivered
  EXPECT_EQ(win->focused(), a);
}

// Mouse input puts the screen row in p1 and the column in p2. When the script runs out the result
// is 0, and the caller's VCMSG is set to message 0 rather than left with the previous key.
TEST_F(MessageTest, GetOneReadsTheBackEndWithoutDispatching) {
  input().move(5, 5).press(1, 2).release(1, 2).double_click(1, 2).key(vckey.abort);
  VCMSG m;
  EXPECT_EQ(vcGetOne(&m), VCM_MOUSE_MOVE);
  EXPECT_EQ(vcGetOne(&m), VCM_MOUSE_PRESS);
  EXPECT_EQ(m.p1, 1);
  EXPECT_EQ(m.p2, 2);
  EXPECT_EQ(vcGetOne(nullptr), VCM_MOUSE_RELEASE);
  EXPECT_EQ(vcGetOne(nullptr), VCM_MOUSE_DOUBLE);
  EXPECT_EQ(vcGetOne(nullptr), vckey.abort);
  EXPECT_EQ(vcGetOne(&m), 0);  // script used up
  EXPECT_EQ(m.msg, 0);
  EXPECT_EQ(g_activations, 0);
  EXPECT_TRUE(g_seen.empty());
}

// The callback runs during the wait, so the text must have been presented by then. The flag proves
// that the callback ran, as its expectation would otherwise be skipped unnoticed.
TEST_F(MessageTest, GetOnePresentsBeforeItWaits) {
  vcAtSay(5, 5, "shown");
  bool checked = false;
  input().then([&] {
    EXPECT_EQ(input().presented().at(6, 6).ch, 's');
    checked = true;
  });
  input().key(' ');
  EXPECT_EQ(vcGetOne(nullptr), ' ');
  EXPECT_TRUE(checked);
}

// Messages for the button and for the box itself must both go, or the loop would deliver them to a
// closed window. The activation of a, posted after the close, still arrives.
TEST_F(MessageTest, ClosingAWindowPurgesItsQueuedMessages) {
  VCWIN box = vcWinOpenX(14, 5, 20, 40, "", 0, 0, 0, vcStdBorder(), vcColorFromID(2));
  VCOBJ c = vcPushBtnX(box, 1, 1, " C ", on_activate, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
                       nullptr);
  vcStartForm(box, nullptr);
  vcPostMsg(VCM_ACTIVATE, c, 0, 0, 0);
  vcPostMsg(VCM_DRAW, box, 0, 0, 0);
  vcWinClose(box);
  vcPostMsg(VCM_ACTIVATE, a, 0, 0, 0);
  vcProcessEvents();
  EXPECT_EQ(g_activations, 1);
  EXPECT_EQ(vcCurrentWin(), win);
}

// Sends the close instead of posting it, so it takes effect inside the button's own activation;
// obj is not used afterwards.
int close_own_window(VCOBJ obj) {
  vcSendMsg(VCM_CLOSE, obj->win, 0, 0, 0);
  return 0;
}

TEST_F(MessageTest, AButtonMayCloseItsOwnWindow) {
  VCWIN box = vcWinOpenX(14, 5, 20, 40, "", 0, 0, 0, vcStdBorder(), vcColorFromID(2));
  vcPushBtnX(box, 1, 1, " Done ", close_own_window, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
             nullptr);
  vcStartForm(box, nullptr);
  // The click lands on screen row 16, column 7, where the button stood: the box's corner is at
  // (14, 5), its frame adds one and the button's position another. It must find nothing there.
  input().key(vckey.retkey).click(15 + 1, 6 + 1);
  vcProcessEvents();
  EXPECT_EQ(vcWinFromID(0), nullptr);
  EXPECT_EQ(vcCurrentWin(), win);
}

TEST_F(MessageTest, ObjFromIdFindsPushButtonsById) {
  EXPECT_EQ(a->id, 11);
  // Writing the field is enough for the lookup to find b under the new id.
  b->id = 201;
  EXPECT_EQ(vcObjFromID(201), b);
  EXPECT_EQ(vcObjFromID(202), nullptr);
}

// Does without the fixture because it has to start and end the toolkit itself. The second round
// shows that nothing left by the first gets in the way.
TEST(ToolkitLifecycle, StartsAgainAfterEnd) {
  for (int round = 0; round < 2; ++round) {
    auto& in = vk::use_headless();
    vcStart(0);
    VCWIN w = vcWinOpenX(0, 0, 5, 10, "", 0, 0, 0, vcStdBorder(), nullptr);
    EXPECT_EQ(vcCurrentWin(), w);
    in.key('q');
    EXPECT_EQ(vcGetOne(nullptr), 'q');
    vcEnd();
    EXPECT_EQ(vcCurrentWin(), nullptr);
    EXPECT_EQ(vcWinFromID(0), nullptr);
  }
}

// Says on standard error when the terminal is given back.
class StopReportingBackend final : public vk::Backend {
 public:
  // Writes a marker so that the order of restoring the terminal and printing the text can be read
  // from the output.
  void stop() override { std::fputs("[terminal restored]", stderr); }
  void present(const vk::Frame&, bool) override {}
  std::optional<vk::Event> wait_event() override { return std::nullopt; }
};

// The statement runs in a child process, so neither the exit nor the replaced back end affects the
// other tests. The pattern is anchored at both ends, so the marker must come first and nothing may
// follow the message.
TEST(ToolkitTerror, RestoresTheTerminalThenPrintsTheTextAndExitsWithOne) {
  EXPECT_EXIT(
      {
        vk::set_backend(std::make_unique<StopReportingBackend>());
        vcStart(0);
        dup2(2, 1);  // the text is for standard output; the death test reads stderr
        vcTerror("Unable to open %s.  Aborting", "DataEntry");
      },
      testing::ExitedWithCode(1),
      "^\\[terminal restored\\]\nTERMINAL ERROR: Unable to open DataEntry\\.  Aborting\n$");
}

// A back end that cannot take the screen over.
class RefusingBackend final : public vk::Backend {
 public:
  // A returned text means that the start failed, and it is what vcStartError() reports afterwards.
  std::optional<std::string> start() override { return "cannot use the terminal (TERM=dumb)"; }
  void stop() override { std::fputs("[stopped]", stderr); }
  void present(const vk::Frame&, bool) override {}
  std::optional<vk::Event> wait_event() override { return std::nullopt; }
};

// The refusing back end is taken out before the second start, which must both succeed and clear
// the old reason.
TEST(ToolkitStart, ABackEndThatCannotStartFailsTheStartWithItsReason) {
  vk::set_backend(std::make_unique<RefusingBackend>());
  EXPECT_EQ(vcStart(0), -1);
  EXPECT_STREQ(vcStartError(), "cannot use the terminal (TERM=dumb)");
  vk::set_backend(nullptr);
  EXPECT_EQ(vcStart(0), 0) << "a later start that works leaves no reason behind";
  EXPECT_STREQ(vcStartError(), "");
  vcEnd();
}

}  // namespace
