// The program on a headless back end in a temporary directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "toolkit/headless.h"

namespace vktest {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The bank "vekdata" of the run.
  void bank(const std::vector<FixtureQuestion>& questions, int records = 307);
  // The script the event loop reads; installed on first use.
  vk::HeadlessBackend& input();
  // Main's steps up to the event loop; the toolkit is ended at TearDown.
  void start();
  // The event loop over the script; queued messages are delivered first.
  void loop();

  // A row of the question window's buffer, trailing blanks cut.
  std::string page_row(int row);
  // The status line as shown, trailing blanks cut.
  std::string status_row();

 private:
  ScopedTempDir dir_;
  vk::HeadlessBackend* input_ = nullptr;
  bool started_ = false;
};

// A text of n characters, for layout cases.
inline std::string text_of(int n, char c = 'x') {
  return std::string(static_cast<std::size_t>(n), c);
}

}  // namespace vktest
