// Memory rows a hand-edited history may hold that the model could never have
// made: each is taken as no state at all, by the store, the schedule and the
// model alike, and none makes any of them overflow (run under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "history/fsrs.h"
#include "history/schedule.h"
#include "history/sqlite.h"
#include "history/store.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using vkhistory::MemoryState;
using vkhistory::QuestionMemory;

constexpr const char* kBank = "/banks/physics/vekdata";
constexpr int32_t kToday = 20'000;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RowCase {
  const char* name;
  int64_t day;
  int64_t first_day;
  double difficulty = 5.0;
  double stability = 3.0;
  bool known = false;        // a row the model could have made
  bool state_known = false;  // its state alone (days, difficulty, stability) is
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class MemoryRow : public testing::TestWithParam<RowCase> {};

TEST_P(MemoryRow, OutOfRangeIsAsIfNeverGraded) {
  const RowCase& c = GetParam();
  vktest::ScopedTempDir dir;
  const fs::path file = dir.path() / "history.sqlite3";
  {
    auto store = vkhistory::HistoryStore::open(file);
    ASSERT_TRUE(store) << store.error();
    const vkhistory::Attempt attempt{kBank, 7, 1, {false, false, true, false}, 3, 1};
    ASSERT_TRUE(store.value().record_attempt(attempt, MemoryState{5.0, 3.0, kToday}));
  }
  {  // edited by hand, as another program might
    auto db = vkhistory::sqlite::Connection::open(file, SQLITE_OPEN_READWRITE, 1000);
    ASSERT_TRUE(db) << db.error();
    auto update = db.value().prepare(
        "UPDATE memory SET day = ?1, first_day = ?2, difficulty = ?3, stability = ?4");
    ASSERT_TRUE(update) << update.error();
    vkhistory::sqlite::Use use(update.value());
    use.bind(1, c.day).bind(2, c.first_day).bind(3, c.difficulty).bind(4, c.stability);
    ASSERT_EQ(use.step(), SQLITE_DONE) << db.value().error_text();
  }
  auto store = vkhistory::HistoryStore::open(file);
  ASSERT_TRUE(store) << store.error();
  const auto memory = store.value().memory(kBank);
  ASSERT_TRUE(memory) << memory.error();
  EXPECT_EQ(memory.value().size(), c.known ? 1u : 0u);

  // The same state handed straight to the schedule and the model.
  const auto narrow = [](int64_t day) {
    return static_cast<int32_t>(std::clamp<int64_t>(day, INT32_MIN, INT32_MAX));
  };
  const MemoryState state{c.difficulty, c.stability, narrow(c.day)};
  const std::vector<QuestionMemory> questions = {{7, 1, state, narrow(c.first_day)},
                                                 {8, 2, std::nullopt, std::nullopt}};
  const auto stats = vkhistory::subject_due_stats(questions, kToday, 0.9);
  EXPECT_EQ(stats.never_graded, c.state_known ? 1 : 2);
  const auto order = vkhistory::due_order(questions, kToday, 0.9, 10);
  EXPECT_FALSE(order.empty());
  const MemoryState after = vkhistory::review(state, kToday, true);
  EXPECT_TRUE(vkhistory::is_model_state(after));
  if (!c.state_known) {
    EXPECT_EQ(after.day, kToday) << "a first review";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MemoryRow,
    testing::Values(RowCase{"Usual", kToday - 3, kToday - 10, 5.0, 3.0, true, true},
                    RowCase{"DayAtIntMax", INT32_MAX, kToday},
                    RowCase{"DayAtIntMin", INT32_MIN, kToday},
                    RowCase{"DayPastInt32", int64_t{1} << 40, kToday},
                    RowCase{"FirstDayAtIntMin", kToday, INT32_MIN, 5.0, 3.0, false, true},
                    RowCase{"FirstDayAtInt64Max", kToday, INT64_MAX, 5.0, 3.0, false, true},
                    RowCase{"NegativeStability", kToday, kToday, 5.0, -2.0},
                    RowCase{"ZeroStability", kToday, kToday, 5.0, 0.0},
                    RowCase{"InfiniteStability", kToday, kToday, 5.0, kInf},
                    RowCase{"DifficultyOutOfRange", kToday, kToday, 11.0, 3.0}),
    vktest::CaseName());

// Days far from a state's own, from a clock gone wrong: no overflow either.
TEST(MemoryRange, FarDaysDoNotOverflowTheSchedule) {
  const MemoryState state{5.0, 3.0, 0};
  for (const int32_t day : {INT32_MAX, INT32_MIN, vkhistory::kDayLimit, -vkhistory::kDayLimit}) {
    const double r = vkhistory::retrievability_on(state, day);
    EXPECT_GE(r, 0.0) << day;
    EXPECT_LE(r, 1.0) << day;
    const std::vector<QuestionMemory> questions = {{1, 1, state, 0}};
    EXPECT_EQ(vkhistory::subject_due_stats(questions, day, 0.9).never_graded, 0) << day;
  }
}

}  // namespace
