#include "support/program_fixture.h"

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "screens/question_page.h"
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
  open_question_window();
  MainControlForm();
}

void ProgramTest::loop() {
  vcProcessEvents();
}

std::string ProgramTest::page_row(int row) {
  return buffer_row(vcWinFromID(102), row);
}

std::string ProgramTest::status_row() {
  return trimmed_row(24);
}

}  // namespace vktest
