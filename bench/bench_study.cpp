// The study session's costs, headless, on a bank in a temporary directory:
// the worst NEXT> (a subject without questions: 305 probes, each opening the
// bank, and the section count over 306 records) and one grading.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "screens/control_window.h"
#include "study/grading.h"
#include "study/navigation.h"
#include "toolkit/headless.h"

namespace {

// Works in a fresh directory holding the bank, and cleans up afterwards.
class BankDir {
 public:
  explicit BankDir(const std::vector<unsigned char>& bank)
      : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vekbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
    std::ofstream out(kBankFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bank.data()),
              static_cast<std::streamsize>(bank.size()));
  }
  ~BankDir() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path previous_, path_;
};

std::vector<unsigned char> Bank(int16_t subject_of_all) {
  std::vector<unsigned char> bank(307 * kRecordSize, 0);
  for (int n = 1; n <= 306; ++n) {
    unsigned char* r = bank.data() + static_cast<std::size_t>(n) * kRecordSize;
    r[0] = 3;  // answer
    r[2] = static_cast<unsigned char>(subject_of_all);
    std::strcpy(reinterpret_cast<char*>(r + 4),
                "Which of the four choices below is the right one?");
    std::strcpy(reinterpret_cast<char*>(r + 504), "The third, as the record says.");
    std::strcpy(reinterpret_cast<char*>(r + 1004), "The first choice");
    std::strcpy(reinterpret_cast<char*>(r + 1504), "The second choice");
    std::strcpy(reinterpret_cast<char*>(r + 2004), "The third choice");
    std::strcpy(reinterpret_cast<char*>(r + 2504), "The fourth choice");
  }
  return bank;
}

// The windows as main builds them.
vk::HeadlessBackend& StartProgram() {
  reset_globals();
  vk::HeadlessBackend& input = vk::use_headless();
  vcStart(0);
  win = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
  win->id = 102;
  MainControlForm();
  vcProcessEvents();
  return input;
}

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
