// The program on a headless back end, in a temporary directory of its own
// with a fixture bank "vekdata". Every test that runs the program uses it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "study/study_session.h"
#include "support/bank_builder.h"
#include "support/control_cells.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "toolkit/headless.h"

namespace vktest {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Fails the test when the run ended before its script did: the checkpoints
  // past that point never ran, so their checks did not either.
  void TearDown() override;
  virtual bool monochrome() const { return false; }

  // The bank "vekdata" of the run, and its bytes as they are now.
  void bank(const std::vector<FixtureQuestion>& questions, int records = 307);
  std::vector<unsigned char> bank_on_disk() const;
  const std::filesystem::path& dir() const { return dir_.path(); }
  // Where a run's study history goes: XDG_STATE_HOME is this, inside dir(),
  // so no test ever writes the user's own history.
  std::filesystem::path state_home() const { return dir_.path() / "state"; }

  // The script the event loop and the key waits read; installed on first use.
  vk::HeadlessBackend& input();
  void click(ScreenCell at) { input().click(at.row, at.col); }
  // For a test whose run ends on purpose before its script.
  void leave_script_unread() { script_may_remain_ = true; }

  // Main's steps up to the event loop; the toolkit is ended at TearDown.
  void start();
  // The event loop over the script; queued messages are delivered first.
  void loop();
  // The whole run as main makes it, toolkit start and end included.
  void run_program();

  // A row of the question window's buffer, trailing blanks cut.
  static std::string page_row(int row);
  // The status line as shown, trailing blanks cut.
  static std::string status_row();

 private:
  ScopedTempDir dir_;
  // The run's session, as main has one.
  StudySession session_;
  SessionScope installed_{session_};
  std::unique_ptr<ScopedEnv> state_env_;
  vk::HeadlessBackend* input_ = nullptr;
  bool started_ = false;
  bool script_may_remain_ = false;
};

// A text of n characters, for layout cases.
inline std::string text_of(int n, char c = 'x') {
  return std::string(static_cast<std::size_t>(n), c);
}

}  // namespace vktest
