// The study history's costs in the program, headless, with the history in a
// temporary folder: NEXT> in --review over a 306-record bank (the whole bank
// read once, then the error page: no question left), and a grade recorded
// (the store write that follows the frame), alone and within Get/Grade.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bank/globals.h"
#include "bank/shown_record.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/grading.h"
#include "study/history_recording.h"
#include "study/navigation.h"
#include "study/study_modes.h"
#include "study_setup.h"
#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "toolkit/headless.h"

namespace {

// A fresh folder with the bank, the history beside it.
struct HistoryDir {
  HistoryDir() {
    vktest::write_bank(kBankFile, vkbench::FullBank(1));
    setenv("XDG_STATE_HOME", (dir.path() / "state").c_str(), 1);
  }
  ~HistoryDir() {
    start_study_history({});
    set_study_modes({});
    unsetenv("XDG_STATE_HOME");
  }
  vktest::ScopedTempDir dir;
};

using vkbench::StartProgram;

void BM_NextInReviewNoneLeft(benchmark::State& state) {
  HistoryDir dir;
  set_study_modes({.review = true});
  start_study_history({.recording = true});
  StartProgram();
  VCOBJ obj = vcObjFromID(kQuitButtonId);
  for (auto _ : state) {
    GetNextQuestion(obj);
    vcProcessEvents();
  }
  vcEnd();
}
BENCHMARK(BM_NextInReviewNoneLeft)->Unit(benchmark::kMillisecond);

void BM_RecordGradeInProgram(benchmark::State& state) {
  HistoryDir dir;
  start_study_history({.recording = true});
  ShownRecord shown{.number = 1};
  shown.bytes[0] = 3;                                // the answer
  record_grade(shown, {false, false, true, false});  // opens the store
  for (auto _ : state) record_grade(shown, {false, false, true, false});
  if (study_history_failure()) state.SkipWithError(study_history_failure()->c_str());
}
BENCHMARK(BM_RecordGradeInProgram)->Unit(benchmark::kMicrosecond);

void BM_GradeRightAnswerRecorded(benchmark::State& state) {
  HistoryDir dir;
  start_study_history({.recording = true});
  vk::HeadlessBackend& input = StartProgram();
  VCOBJ obj = vcObjFromID(kQuitButtonId);
  for (auto _ : state) {
    Total_questions_answered = Total_questions_correct = 0;
    button3 = 1;
    input.key(' ');
    Grade_Question(obj);
    vcProcessEvents();
  }
  if (study_history_failure()) state.SkipWithError(study_history_failure()->c_str());
  vcEnd();
}
BENCHMARK(BM_GradeRightAnswerRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
