/*
 * Runs the control window on a headless backend. A test writes its bank first, because start()
 * already draws the page; it then queues input and calls loop() to process it. start() selects the
 * backend before vcStart, and TearDown calls vcEnd only if that start was reached.
 */
#include "program_fixture.h"

#include "bank/globals.h"
#include "screens/control_window.h"
#include "support/headless_fixture.h"
#include "toolkit/vc.h"

namespace vktest {

void ProgramTest::SetUp() {
  reset_globals();
}

void ProgramTest::TearDown() {
  if (started_) vcEnd();
  started_ = false;
}

void ProgramTest::bank(const std::vector<FixtureQuestion>& questions, int records) {
  write_bank(dir_.path() / "vekdata", questions, records);
}

vk::HeadlessBackend& ProgramTest::input() {
  if (input_ == nullptr) input_ = &vk::use_headless();
  return *input_;
}

void ProgramTest::start() {
  input();
  vcStart(0);
  started_ = true;
  win = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
  win->id = 102;
  MainControlForm();
}

void ProgramTest::loop() {
  vcProcessEvents();
}

// Trailing blanks and NULs are dropped, so an empty row reads as ""; leading spaces stay.
std::string ProgramTest::page_row(int row) {
  VCWIN page = vcWinFromID(102);
  std::string text;
  for (int c = 0; c < page->buf_cols; ++c) {
    text += static_cast<char>(page->buffer[static_cast<std::size_t>(row * page->buf_cols + c)].ch);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::string ProgramTest::status_row() {
  return trimmed_row(24);
}

}  // namespace vktest
