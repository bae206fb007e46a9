// What the study benchmarks start from: a full bank of one question in one
// subject, and the program's windows as main builds them.
#pragma once

#include <cstdint>
#include <vector>

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/study_session.h"
#include "support/bank_builder.h"
#include "toolkit/headless.h"

namespace vkbench {

// Records 1 to 306, each the same question in `subject`, with answer 3.
inline std::vector<vktest::FixtureQuestion> FullBank(int16_t subject) {
  std::vector<vktest::FixtureQuestion> questions;
  for (int n = 1; n <= 306; ++n) {
    questions.push_back({.number = n,
                         .subject = subject,
                         .answer = 3,
                         .text = "Which of the four choices below is the right one?",
                         .explanation = "The third, as the record says."});
  }
  return questions;
}

// The benchmarks' one session, as main has one.
inline StudySession bench_session;
inline const SessionScope bench_session_installed{bench_session};

inline vk::HeadlessBackend& StartProgram() {
  reset_globals();
  vk::HeadlessBackend& input = vk::use_headless();
  vcStart(0);
  open_question_window();
  MainControlForm();
  vcProcessEvents();
  return input;
}

}  // namespace vkbench
