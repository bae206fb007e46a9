// The study session's costs, headless, on a bank in a temporary directory:
// the worst NEXT> (a subject without questions: 305 probes, each opening the
// bank, and the section count over 306 records), a NEXT> pressed with the
// mouse that finds the next question one record away, and one grading.
#include <benchmark/benchmark.h>

#include <vector>

#include "bank/globals.h"
#include "page/question_page.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/grading.h"
#include "study/navigation.h"
#include "study_setup.h"
#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "toolkit/headless.h"

namespace {

// Every question of the bank in one subject, each with answer 3 and choices
// of their own.
std::vector<vktest::FixtureQuestion> Bank(int16_t subject_of_all) {
  std::vector<vktest::FixtureQuestion> questions = vkbench::FullBank(subject_of_all);
  for (auto& q : questions) {
    q.choice1 = "The first choice";
    q.choice2 = "The second choice";
    q.choice3 = "The third choice";
    q.choice4 = "The fourth choice";
  }
  return questions;
}

// Works in a fresh directory holding the bank, and cleans up afterwards.
struct BankDir {
  explicit BankDir(const std::vector<vktest::FixtureQuestion>& questions) {
    vktest::write_bank(kBankFile, questions);
  }
  vktest::ScopedTempDir dir;
};

using vkbench::StartProgram;

void BM_NextWithoutQuestions(benchmark::State& state) {
  BankDir dir(Bank(2));  // the selected subject, 1, has no questions
  StartProgram();
  VCOBJ obj = vcObjFromID(201);
  for (auto _ : state) {
    record = 1;
    GetNextQuestion(obj);
    vcProcessEvents();  // the queued redraws of the radio buttons
  }
  if (record != 306) state.SkipWithError("the search did not run to the end");
  vcEnd();
}
BENCHMARK(BM_NextWithoutQuestions)->Unit(benchmark::kMillisecond);

void BM_NextOneRecordAway(benchmark::State& state) {
  BankDir dir(Bank(1));  // every record in the selected subject
  vk::HeadlessBackend& input = StartProgram();
  const int presents = input.present_count();
  for (auto _ : state) {
    record = 1;
    input.click(8, 17);  // " NEXT> "
    vcProcessEvents();
  }
  if (record != 2) state.SkipWithError("NEXT> did not land on question 2");
  // Screen updates per press: the press, the release, and "Searching..." shown
  // before the search.
  state.counters["presents"] =
      benchmark::Counter(input.present_count() - presents, benchmark::Counter::kAvgIterations);
  vcEnd();
}
BENCHMARK(BM_NextOneRecordAway)->Unit(benchmark::kMicrosecond);

void BM_GradeRightAnswer(benchmark::State& state) {
  BankDir dir(Bank(1));
  vk::HeadlessBackend& input = StartProgram();
  VCOBJ obj = vcObjFromID(201);
  for (auto _ : state) {
    Total_questions_answered = Total_questions_correct = 0;
    button3 = 1;
    input.key(' ');  // ends the wait on the praise
    Grade_Question(obj);
    vcProcessEvents();
  }
  if (Total_questions_correct != 1) state.SkipWithError("the answer was not graded right");
  vcEnd();
}
BENCHMARK(BM_GradeRightAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
