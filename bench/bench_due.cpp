// The due list of a whole 306-question bank: the cost of starting --due and
// of each NEXT>/<PREV that recomputes it, and of a report's per-subject line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "history/schedule.h"

namespace {

constexpr int32_t kToday = 19863;  // 2024-05-20

// A bank studied for a while: two in three questions graded, over the last
// half year with a few grades each, some today; the rest never graded.
std::vector<vkhistory::QuestionMemory> studied_bank() {
  std::mt19937 random(306);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> gap(0, 40);
  std::vector<vkhistory::QuestionMemory> bank;
  for (int16_t n = 1; n <= 306; ++n) {
    vkhistory::QuestionMemory q{n, 0, std::nullopt, std::nullopt};
    if (percent(random) < 67) {
      int32_t day = kToday - 180 + gap(random);
      q.first_day = day;
      while (day <= kToday) {
        q.state = vkhistory::review(q.state, day, percent(random) < 75);
        day += gap(random);
      }
    }
    bank.push_back(q);
  }
  return bank;
}

void BM_DueOrder306(benchmark::State& state) {
  const std::vector<vkhistory::QuestionMemory> bank = studied_bank();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vkhistory::due_order(bank, kToday, vkhistory::kDefaultRetention,
                                                  vkhistory::kDefaultNewLimit));
  }
  state.counters["listed"] = static_cast<double>(
      vkhistory::due_order(bank, kToday, vkhistory::kDefaultRetention, vkhistory::kDefaultNewLimit)
          .size());
}
BENCHMARK(BM_DueOrder306)->Unit(benchmark::kMicrosecond);

void BM_SubjectDueStats306(benchmark::State& state) {
  const std::vector<vkhistory::QuestionMemory> bank = studied_bank();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vkhistory::subject_due_stats(bank, kToday, vkhistory::kDefaultRetention));
  }
}
BENCHMARK(BM_SubjectDueStats306)->Unit(benchmark::kMicrosecond);

}  // namespace
