/*
 * Runs the program on scripted input instead of a terminal. After SetUp has reset the globals and
 * redirected the state folder, a test writes its bank and then either calls start() and loop(), to
 * check between the steps, or run_program() for the whole run. Both ways go through input() first,
 * because the headless back end has to be in place before the toolkit starts. TearDown checks the
 * script and then clears what the run left behind.
 */
#include "support/program_fixture.h"

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/exam_session.h"
#include "study/history_recording.h"
#include "support/headless_fixture.h"
#include "toolkit/vc.h"

namespace vktest {

void ProgramTest::SetUp() {
  reset_globals();
  // A run records nothing and has no mode unless its test asks: the
  // session is a fresh one.
  state_env_ = std::make_unique<ScopedEnv>("XDG_STATE_HOME", state_home().c_str());
}

void ProgramTest::TearDown() {
  if (input_ != nullptr && !script_may_remain_) {
    EXPECT_TRUE(input_->script_done()) << "the run ended before its script";
  }
  // Due after start() alone: run_program() does not set started_, as that run ends the toolkit
  // itself.
  if (started_) vcEnd();
  started_ = false;
  exam_session() = ExamSession{};
  start_study_history({});  // closes the store before the folder goes
  state_env_.reset();
}

void ProgramTest::bank(const std::vector<FixtureQuestion>& questions, int records) {
  write_bank(dir_.path() / kBankFile, questions, records);
}

std::vector<unsigned char> ProgramTest::bank_on_disk() const {
  return read_file(dir_.path() / kBankFile);
}

vk::HeadlessBackend& ProgramTest::input() {
  if (input_ == nullptr) input_ = &vk::use_headless(monochrome());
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

void ProgramTest::run_program() {
  input();
  vekstudy_main();
}

std::string ProgramTest::page_row(int row) {
  return buffer_row(vcWinFromID(kQuestionWindowId), row);
}

std::string ProgramTest::status_row() {
  return trimmed_row(24);
}

}  // namespace vktest
