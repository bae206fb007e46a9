// The study history's costs on a store in a temporary directory on this
// machine's disk: one grade recorded (its own transaction, WAL with
// synchronous=NORMAL as the store configures it: no fsync per grade, the log
// synced at checkpoints, which the loop runs into as a program would), the
// open at start-up, and the start-up reads of a well-used bank.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "history/store.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kBank = "/home/student/banks/vekdata";
constexpr int kQuestions = 306;

vkhistory::Attempt grade(int i) {
  return vkhistory::Attempt{kBank,
                            static_cast<int16_t>(i % kQuestions + 1),
                            0x9e37'79b9'7f4a'7c15ULL * static_cast<uint64_t>(i % kQuestions),
                            {false, false, i % 3 == 0, i % 3 != 0},
                            3,
                            1'700'000'000 + i};
}

std::optional<vkhistory::HistoryStore> open_or_skip(benchmark::State& state) {
  auto store = vkhistory::HistoryStore::open("history.sqlite3");
  if (!store) {
    state.SkipWithError(store.error().c_str());
    return std::nullopt;
  }
  return std::move(store.value());
}

void BM_RecordGrade(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  auto store = open_or_skip(state);
  if (!store) return;
  int i = 0;
  for (auto _ : state) {
    const auto recorded =
        store->record_attempt(grade(i), vkhistory::MemoryState{5.3, 2.4, 19'700 + i / 100});
    if (!recorded) state.SkipWithError(recorded.error().c_str());
    ++i;
  }
}
BENCHMARK(BM_RecordGrade)->Unit(benchmark::kMicrosecond);

// Opening a store that exists: what the program pays after its first frame.
// Another program keeps it open, as another vekstudy might; otherwise each
// close, the last one, would checkpoint and remove the log, which a program
// pays once, at its end.
void BM_OpenExisting(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  const auto other_program = open_or_skip(state);
  if (!other_program) return;
  for (auto _ : state) {
    auto store = vkhistory::HistoryStore::open("history.sqlite3");
    benchmark::DoNotOptimize(store);
  }
}
BENCHMARK(BM_OpenExisting)->Unit(benchmark::kMicrosecond);

// A bank graded 20 times over: the latest result of every question and every
// memory state, as read at start-up.
void BM_StartupReads(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  auto store = open_or_skip(state);
  if (!store) return;
  for (int i = 0; i < 20 * kQuestions; ++i) {
    if (!store->record_attempt(grade(i), vkhistory::MemoryState{5.3, 2.4, 19'700})) {
      state.SkipWithError("cannot fill the store");
      return;
    }
  }
  for (auto _ : state) {
    auto latest = store->latest_results(kBank);
    auto memory = store->memory(kBank);
    benchmark::DoNotOptimize(latest);
    benchmark::DoNotOptimize(memory);
  }
}
BENCHMARK(BM_StartupReads)->Unit(benchmark::kMicrosecond);

}  // namespace
