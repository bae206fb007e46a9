// Drawing a practice exam of 4 x 25 from a full bank: the draw alone, and
// with the one pass over the bank file that gives it its candidates.
#include <benchmark/benchmark.h>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "study/bank_scan.h"
#include "study/exam_bank.h"
#include "study/exam_draw.h"
#include "support/bank_builder.h"
#include "support/temp_dir.h"

namespace {

// 306 questions, the four subjects in turn.
std::vector<vktest::FixtureQuestion> MixedFullBank() {
  std::vector<vktest::FixtureQuestion> questions;
  for (int n = 1; n <= 306; ++n) {
    questions.push_back({.number = n,
                         .subject = static_cast<int16_t>(1 + (n - 1) % 4),
                         .answer = 3,
                         .text = "Which of the four choices below is the right one?"});
  }
  return questions;
}

SectionCandidates Candidates(const BankScan& scan) {
  SectionCandidates candidates;
  for (int16_t n = 1; n <= kHighestQuestion; ++n) {
    const ScannedQuestion& q = scan[static_cast<std::size_t>(n)];
    if (q.present && q.subject >= 1 && q.subject <= 4)
      candidates[static_cast<std::size_t>(q.subject - 1)].push_back(n);
  }
  return candidates;
}

void BM_ExamDraw(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  vktest::write_bank(kBankFile, MixedFullBank());
  bank_state().path = kBankFile;
  const SectionCandidates candidates = Candidates(scan_bank());
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(draw_exam(candidates, 25, seed++));
}
BENCHMARK(BM_ExamDraw)->Unit(benchmark::kMicrosecond);

void BM_ExamDrawFromBankFile(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  vktest::write_bank(kBankFile, MixedFullBank());
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(draw_exam_questions(kBankFile, 25, seed++));
}
BENCHMARK(BM_ExamDrawFromBankFile)->Unit(benchmark::kMicrosecond);

}  // namespace
