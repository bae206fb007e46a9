// The deadline of the waits for input: its handler runs once per deadline,
// from the event loop or inside a key wait (which it may end), a deadline
// already past needs no input to pass, and without one nothing wakes.
#include <gtest/gtest.h>

#include <vector>

#include "support/headless_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

std::vector<bool> g_calls;  // in_key_wait of each call
int g_end_wait = 0;

int on_deadline(bool in_key_wait) {
  g_calls.push_back(in_key_wait);
  return g_end_wait;
}

class DeadlineTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
    g_end_wait = 0;
  }
};

TEST_F(DeadlineTest, TheHandlerRunsOncePerDeadlineFromTheEventLoop) {
  vcSetDeadline(60'000, on_deadline);
  input().deadline_passes().deadline_passes();  // the second: none was set again
  vcProcessEvents();
  EXPECT_EQ(g_calls, std::vector<bool>{false});
}

TEST_F(DeadlineTest, WithoutADeadlineAPassingOneDoesNothing) {
  input().deadline_passes();
  vcProcessEvents();
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(DeadlineTest, APastDeadlinePassesWithoutInput) {
  vcSetDeadline(0, on_deadline);
  input().then([] { EXPECT_EQ(g_calls, std::vector<bool>{false}); });
  vcProcessEvents();
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(DeadlineTest, InsideAKeyWaitItKeepsWaitingOrEndsTheWait) {
  vcSetDeadline(60'000, on_deadline);
  input().deadline_passes().key('a');
  EXPECT_EQ(vcGetOne(nullptr), 'a');  // the handler said go on
  EXPECT_EQ(g_calls, std::vector<bool>{true});

  g_end_wait = 1;
  vcSetDeadline(60'000, on_deadline);
  input().deadline_passes().key('b');
  EXPECT_EQ(vcGetOne(nullptr), 0);  // ended as by the quit message
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(vcGetOne(nullptr), 'b');  // the key is still there for the next wait
}

TEST_F(DeadlineTest, ClearedItNeverRuns) {
  vcSetDeadline(0, on_deadline);
  vcClearDeadline();
  input().key('x');
  vcProcessEvents();
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
