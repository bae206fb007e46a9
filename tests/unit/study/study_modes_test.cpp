// The study modes: which questions NEXT> and <PREV visit, in which order, and
// what they show with none left, for histories written into the store first.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "history/bank_identity.h"
#include "history/fsrs.h"
#include "history/local_day.h"
#include "history/record_hash.h"
#include "history/store.h"
#include "study/history_recording.h"
#include "study/study_fixture.h"
#include "study/study_modes.h"
#include "support/case_name.h"
#include "support/scoped_env.h"
#include "support/unprivileged.h"

namespace vktest {
namespace {

namespace fs = std::filesystem;

constexpr std::time_t kToday = 1'780'056'000;  // 2026-05-29 12:00 UTC
constexpr std::time_t kDay = 86'400;

const char* const kNextError = "  Can't move forward any further...press the PREV key to continue.";
const char* const kPrevError = "  Can't move back any further...press any key to continue.";

// Questions 2 to 9 of subject 1 and 10 of subject 2, each answer 1.
std::vector<FixtureQuestion> Bank() {
  std::vector<FixtureQuestion> questions;
  for (int n = 2; n <= 10; ++n) {
    // The record's bytes do not hold its number, so the text carries it: with equal texts,
    // questions 2 to 9 would have the same bytes and hash, and the history could not tell them
    // apart.
    questions.push_back({.number = n,
                         .subject = static_cast<int16_t>(n == 10 ? 2 : 1),
                         .answer = 1,
                         .text = "Question text " + std::to_string(n)});
  }
  return questions;
}

// Valid for n from 2 to 10: the list starts at question 2, so 2 is index 0 and 10 is index 8.
FixtureQuestion InBank(int n) {
  return Bank()[static_cast<std::size_t>(n - 2)];
}

// One grade of the history written before the run.
struct Grade {
  int number;
  bool right;
  int days_ago = 0;
  bool edited_since = false;  // graded with other content than the bank's now
};

class StudyModesTest : public StudyTest {
 protected:
  // DueTest changes TZ for its own body; reading the variable again here keeps that zone from
  // carrying over into the next test.
  void SetUp() override {
    StudyTest::SetUp();
    tzset();
  }

  // The grades go into the store as the program writes them, memory states
  // included, before the run starts with `modes`.
  void StartWith(const std::vector<Grade>& grades, const StudyModes& modes, bool recording = true) {
    // Written first because bank_identity below works from the file on disk.
    bank(Bank());
    {
      // The enclosing block ends this store's life before start_study_history turns to the same
      // file.
      auto store = vkhistory::HistoryStore::open(state_home() / "vekstudy" / "history.sqlite3");
      ASSERT_TRUE(store) << store.error();
      const std::string bank_id = vkhistory::bank_identity(dir() / "vekdata");
      // The memory state after the latest grade, by record hash. A second grade of the same
      // content builds on the first, while content graded before an edit has another hash and so a
      // chain of its own.
      std::map<uint64_t, vkhistory::MemoryState> states;
      for (const Grade& g : grades) {
        FixtureQuestion q = InBank(g.number);
        if (g.edited_since) q.text += " (before the edit)";
        const uint64_t hash = vkhistory::record_hash(record_bytes(q));
        const std::time_t at = kToday - g.days_ago * kDay;
        const vkhistory::Marks marks{g.right, !g.right, false, false};
        // The first grade of a content has no earlier state; asking count first keeps operator[]
        // from slipping in a default one.
        const auto before = states.count(hash) ? std::optional(states[hash]) : std::nullopt;
        const auto after = vkhistory::review(before, vkhistory::local_day(at), g.right);
        states[hash] = after;
        const vkhistory::Attempt attempt{bank_id, static_cast<int16_t>(g.number), hash, marks, 1,
                                         at};
        ASSERT_TRUE(store.value().record_attempt(
            attempt, vkhistory::MemoryState{after.difficulty, after.stability, after.day}));
      }
    }
    set_study_modes(modes);
    // The run's clock stands still at kToday, the moment days_ago counts back from, so the days
    // between a grade and the run do not depend on the real date.
    start_study_history({.recording = recording, .clock = [] { return kToday; }});
    StartWithoutBank();
  }
  fs::path history_file() const { return state_home() / "vekstudy" / "history.sqlite3"; }

  // Presses the button until the error page and returns the questions
  // landed on; each landing shows the page and "Question     found!".
  std::vector<int> Visit(ScreenCell button, const char* error_row) {
    std::vector<int> visited;
    // Ten presses are enough for the bank's nine questions and the error page; the bound of 20
    // turns an endless walk into a failure.
    for (int press = 0; press < 20; ++press) {
      Click(button);
      Run();
      if (page_row(2) == error_row) {
        EXPECT_EQ(message_line(), "No more questions found!");
        EXPECT_EQ(status_row().find("Searching..."), std::string::npos);
        return visited;
      }
      EXPECT_EQ(message_line().substr(0, 8), "Question") << "press " << press;
      // The number is right-aligned in three columns: two extra blanks before 3, one before 10.
      EXPECT_EQ(page_row(1),
                "  Question " + std::string(record < 10 ? "  " : " ") + std::to_string(record));
      visited.push_back(record);
    }
    ADD_FAILURE() << "no end after 20 presses";
    return visited;
  }
  std::vector<int> VisitForward() { return Visit(kNext, kNextError); }
  std::vector<int> VisitBackward() { return Visit(kPrev, kPrevError); }
};

std::vector<int> Reversed(std::vector<int> v) {
  std::reverse(v.begin(), v.end());
  return v;
}

struct ReviewCase {
  const char* name;
  std::vector<Grade> history;
  std::vector<int> visited;
};

using vktest::PrintTo;

// All grades here carry the same time, since days_ago stays 0, so in the two mixed rows the order
// of recording decides: wrong then right leaves nothing to review, right then wrong leaves 3. A
// miss of edited content does not count, which is why 9 is not visited in the last row.
const ReviewCase kReviewCases[] = {
    {"Right", {{.number = 3, .right = true}}, {}},
    {"Wrong", {{.number = 3, .right = false}}, {3}},
    {"WrongThenRight", {{.number = 3, .right = false}, {.number = 3, .right = true}}, {}},
    {"RightThenWrong", {{.number = 3, .right = true}, {.number = 3, .right = false}}, {3}},
    {"EditedSince", {{.number = 3, .right = false, .edited_since = true}}, {}},
    {"OtherSubject", {{.number = 10, .right = false}}, {}},
    {"NeverGraded", {}, {}},
    {"SeveralInBankOrder",
     {{.number = 7, .right = false},
      {.number = 2, .right = false},
      {.number = 4, .right = true},
      {.number = 5, .right = false},
      {.number = 9, .right = false, .edited_since = true}},
     {2, 5, 7}},
};

class ReviewTest : public StudyModesTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, VisitsTheMissedQuestionsThenWalksBack) {
  const ReviewCase& c = GetParam();
  StartWith(c.history, {.review = true});
  // The walk forward must reach its end first: the way back then starts behind the last question
  // and includes it.
  EXPECT_EQ(VisitForward(), c.visited);
  EXPECT_EQ(VisitBackward(), Reversed(c.visited));
  EXPECT_EQ(record, 1);  // the <PREV error page returns to question 1
  EXPECT_EQ(score_fields(), "  0|  0|  0");
}

INSTANTIATE_TEST_SUITE_P(Histories, ReviewTest, ::testing::ValuesIn(kReviewCases),
                         vktest::CaseName());

TEST_F(StudyModesTest, ReviewDropsAQuestionAnsweredRightInTheRun) {
  StartWith({{.number = 3, .right = false}, {.number = 6, .right = false}}, {.review = true});
  Click(kNext);
  Click(kChoice1);
  // Choice 1 is right for each question of the bank, so this grade takes 3 off the missed list;
  // the walk back from 6 then finds nothing before it.
  Click(kGrade);
  input().key(' ');
  Click(kNext);
  Run();
  EXPECT_EQ(record, 6);
  EXPECT_EQ(VisitBackward(), std::vector<int>{});
}

// The modes read a history that this run may not write, whether it would
// record (the file is read-only) or not (--no-history).
class ReadOnlyHistoryTest : public StudyModesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyHistoryTest, ReviewStillVisitsTheMissedOnes) {
  // Root would write the file all the same.
  as_unprivileged_user(dir(), [&] {
    // This start has no mode and serves to write the history; the review mode comes after the
    // chmod.
    StartWith({{.number = 3, .right = false}, {.number = 6, .right = true}}, {}, GetParam());
    ASSERT_EQ(::chmod(history_file().c_str(), 0400), 0);
    set_study_modes({.review = true});
    // The history is started afresh because file permissions are checked on opening: a store
    // opened before the chmod could still write.
    start_study_history({.recording = GetParam(), .clock = [] { return kToday; }});
    EXPECT_EQ(VisitForward(), std::vector<int>{3});
    ::chmod(history_file().c_str(), 0600);
  });
}

INSTANTIATE_TEST_SUITE_P(Runs, ReadOnlyHistoryTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Recording" : "NoHistory"; });

// --no-history reads: an empty file where the history goes stays empty.
TEST_F(StudyModesTest, NoHistoryLeavesAnEmptyFileAsItIs) {
  // StartWith does not fit here, since it opens a store at that path itself before the run.
  bank(Bank());
  fs::create_directories(history_file().parent_path());
  std::ofstream{history_file()};
  set_study_modes({.review = true});
  start_study_history({.recording = false, .clock = [] { return kToday; }});
  StartWithoutBank();
  EXPECT_EQ(VisitForward(), std::vector<int>{});
  EXPECT_EQ(fs::file_size(history_file()), 0u);
  // SQLite keeps a write-ahead log beside the database under this suffix; none may appear for a
  // history that is just read.
  EXPECT_FALSE(fs::exists(history_file().string() + "-wal"));
}

TEST_F(StudyModesTest, ShuffleVisitsEachQuestionOnceInARepeatableOrder) {
  const std::vector<int> subject = {2, 3, 4, 5, 6, 7, 8, 9};
  StartWith({}, {.shuffle = true, .seed = 7});
  const std::vector<int> order = VisitForward();
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // Equal once sorted means that each question came up exactly once, none missing or repeated.
  EXPECT_EQ(sorted, subject);
  EXPECT_NE(order, subject) << "the order is the bank's";
  EXPECT_EQ(VisitBackward(), Reversed(order));

  // < BOF keeps its meaning, and the order starts again from its beginning.
  Click(kFirst);
  Run();
  EXPECT_EQ(record, 1);
  EXPECT_EQ(message_line(), "No more questions found!");
  EXPECT_EQ(VisitForward(), order);

  // The same seed in another run gives the same order, another seed another.
  set_study_modes({.shuffle = true, .seed = 7});
  // Setting the modes resets the walk even though the seed is the same, so nothing lies behind the
  // starting place.
  EXPECT_EQ(VisitBackward(), std::vector<int>{}) << "a new run starts before the order";
  EXPECT_EQ(VisitForward(), order);
  set_study_modes({.shuffle = true, .seed = 8});
  EXPECT_NE(VisitForward(), order);
}

TEST_F(StudyModesTest, ShuffledReviewVisitsOnlyTheMissedOnes) {
  StartWith({{.number = 3, .right = false},
             {.number = 4, .right = true},
             {.number = 8, .right = false},
             {.number = 9, .right = false}},
            {.review = true, .shuffle = true, .seed = 1});
  std::vector<int> visited = VisitForward();
  // Sorted because the test is about which questions come, not about the order that seed 1 gives.
  std::sort(visited.begin(), visited.end());
  EXPECT_EQ(visited, (std::vector<int>{3, 8, 9}));
}

struct DueCase {
  const char* name;
  std::vector<Grade> history;
  double retention;
  int new_limit;
  std::vector<int> visited;
};

// Question 3, missed five days ago, is nearly forgotten; 2, answered right
// six days ago, less so; 4, answered right yesterday, is due tomorrow at 0.9
// and today at 0.97; 5 to 9 were never graded.
const std::vector<Grade> kSomeHistory = {{.number = 2, .right = true, .days_ago = 6},
                                         {.number = 3, .right = false, .days_ago = 5},
                                         {.number = 4, .right = true, .days_ago = 1}};

std::vector<Grade> With(std::vector<Grade> grades, Grade more) {
  grades.push_back(more);
  return grades;
}

// With a limit of 2, a question first graded today takes up one new place: 8 was graded today, so
// 5 is the one new question left. A grade of edited content does not count for the present one, so
// question 2 comes up as new in that row. The table copies kSomeHistory, which has to be defined
// above it to be initialised first.
const DueCase kDueCases[] = {
    {"MostUrgentFirstThenNew", kSomeHistory, 0.9, 2, {3, 2, 5, 6}},
    {"HigherRetentionBringsMoreDue", kSomeHistory, 0.97, 2, {3, 2, 4, 5, 6}},
    {"NewOnesLessThoseFirstGradedToday",
     With(kSomeHistory, {.number = 8, .right = true, .days_ago = 0}),
     0.9,
     2,
     {3, 2, 5}},
    {"NoNewOnes", kSomeHistory, 0.9, 0, {3, 2}},
    {"EditedQuestionIsNew",
     {{.number = 2, .right = false, .days_ago = 9, .edited_since = true}},
     0.9,
     1,
     {2}},
    {"NoneLeft",
     {{.number = 2, .right = true, .days_ago = 0}, {.number = 3, .right = true, .days_ago = 0}},
     0.9,
     0,
     {}},
};

class DueTest : public StudyModesTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueTest, VisitsTheDueListInOrder) {
  const DueCase& c = GetParam();
  // Set before StartWith, which turns the times of the grades into day numbers; what is due
  // depends on those.
  ScopedEnv utc("TZ", "UTC");
  tzset();
  StartWith(c.history, {.due = true, .retention = c.retention, .new_limit = c.new_limit});
  EXPECT_EQ(VisitForward(), c.visited);
  EXPECT_EQ(VisitBackward(), Reversed(c.visited));
}

INSTANTIATE_TEST_SUITE_P(Histories, DueTest, ::testing::ValuesIn(kDueCases), vktest::CaseName());

TEST_F(StudyModesTest, SectionCountStaysTheSubjectsWhole) {
  StartWith({{.number = 3, .right = false}}, {.review = true});
  // The row under the message line shows the count. Review leaves one question to visit, yet the
  // row must read the same after landing on it.
  const std::string count_before = vk::screen_text(kMessageRow + 1);
  Click(kNext);
  Run();
  EXPECT_EQ(record, 3);
  EXPECT_EQ(vk::screen_text(kMessageRow + 1), count_before);
}

}  // namespace
}  // namespace vktest
