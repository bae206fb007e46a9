// A test with the toolkit started on a headless back end, ended afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vktest {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = &vk::use_headless(monochrome());
    vcStart(0);
  }
  void TearDown() override { vcEnd(); }
  virtual bool monochrome() const { return false; }

  // The script of keys and mouse events the next event loop or key wait reads.
  vk::HeadlessBackend& input() { return *input_; }

 private:
  vk::HeadlessBackend* input_ = nullptr;
};

// Rows from..to of the composed screen, each 80 glyphs, joined by '\n'.
std::string screen_rows(int from, int to);
// A row with trailing blanks removed.
std::string trimmed_row(int row);
// Row `row` of a window's text buffer, trailing blanks and NULs removed.
std::string buffer_row(VCWIN w, int row);

}  // namespace vktest
