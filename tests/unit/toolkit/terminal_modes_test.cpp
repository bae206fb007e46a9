// The one list of terminal modes: every way out undoes the same modes, last
// on first off, and a stop takes off only what must be off while stopped.
#include "toolkit/terminal/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TerminalModesTest : public ::testing::Test {
 protected:
  // Signal handlers stay while stopped; the screen and the cursor do not.
  void SetUp() override {
    modes.entered(step("signals off"));
    modes.entered(step("screen off"), step("screen paused"), step("screen resumed"));
    modes.entered(step("cursor shown"), step("cursor shown"));
  }
  vk::term::TerminalModes::Step step(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  vk::term::TerminalModes modes;
  std::vector<std::string> log;
};

TEST_F(TerminalModesTest, LeavingUndoesEveryModeLastFirstAndOnlyOnce) {
  modes.leave_all();
  modes.leave_all();
  EXPECT_EQ(log, (std::vector<std::string>{"cursor shown", "screen off", "signals off"}));
}

TEST_F(TerminalModesTest, AStopPausesLastFirstAndResumesFirstFirstKeepingTheRest) {
  modes.pause_all();
  modes.resume_all();
  EXPECT_EQ(log, (std::vector<std::string>{"cursor shown", "screen paused", "screen resumed"}));
  log.clear();
  modes.leave_all();  // still all on after the stop
  EXPECT_EQ(log, (std::vector<std::string>{"cursor shown", "screen off", "signals off"}));
}

}  // namespace
