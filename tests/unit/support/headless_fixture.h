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

  // A window framed and coloured as the program's forms are, at screen rows
  // top..bottom and columns left..right.
  static VCWIN form_window(int top, int left, int bottom, int right, const char* title) {
    return vcCreateWin(nullptr, top, left, bottom, right, title, 0, 0, 0, vcBorderFromID(1),
                       vcColorFromID(4), 0, nullptr);
  }
  // The status line on row 24, then `w`'s form started: its first object focused.
  static void start_form(VCWIN w) {
    vcStatOpen(24, 0, 24, 79, "", 0, 1, nullptr);
    vcStartForm(w, nullptr);
  }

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
