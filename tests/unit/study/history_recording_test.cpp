// The study history through the program: what a grade records, and that a
// store that cannot be kept changes nothing on the screen and is reported
// once after the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "history/bank_identity.h"
#include "history/local_day.h"
#include "history/record_hash.h"
#include "history/sqlite.h"
#include "history/store.h"
#include "screens/program.h"
#include "study/history_recording.h"
#include "study/study_fixture.h"
#include "study/study_modes.h"
#include "support/case_name.h"
#include "support/unprivileged.h"

namespace vktest {
namespace {

namespace fs = std::filesystem;

// Grades a fixture question through the scripted program and then opens the history file
// separately to see what was stored. The tests prepare the bank and the store, queue clicks, keys
// and callbacks, and let the event loop play them, so a check inside a callback sees the screen at
// that point of the script. The parameterized test plays one round twice, without recording and
// then over a store arranged to fail, and compares the screens.
constexpr std::time_t kNow = 1'780'000'000;  // 2026-05-28

FixtureQuestion Second() {
  return {.number = 2, .subject = 1, .answer = 3, .text = "Which is third?"};
}

std::string history_file(const fs::path& state) {
  return (state / "vekstudy" / "history.sqlite3").string();
}

// Every cell of the screen, glyph and attribute, for exact comparisons.
std::string whole_screen() {
  // Two characters a cell, row by row: 25 * 80 * 2 = 4000 in all, with cell (1, 0) at index 160. A
  // change of attribute alone therefore makes two screens differ.
  std::string cells;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const vk::Cell c = vk::screen_cell(row, col);
      cells += static_cast<char>(c.ch);
      cells += static_cast<char>(c.attr);
    }
  }
  return cells;
}

class HistoryRecordingTest : public StudyTest {
 protected:
  // The clock stands still at kNow, so the stored time and the local day can be compared exactly.
  void Record() {
    start_study_history({.recording = true, .clock = [] { return kNow; }});
  }
  // NEXT> to question 2, choices 1 and 3 graded (3 is right: a wrong
  // attempt), the explanation, the page again; `during` runs while the
  // result is on the screen.
  void GradeWrongly(const std::function<void()>& during = [] {}) {
    // These calls only queue events; the caller still has to run the loop. The callback sits
    // between the grade and the first key, because that key takes the result off the screen.
    Click(kNext);
    Click(kChoice1);
    Click(kChoice3);
    Click(kGrade);
    input().then(during);
    input().key(' ');
    input().key(' ');
  }
  // Must be queued after GradeWrongly, which leaves question 2 on the page with its marks gone.
  // Marking choice 3 alone then gives {false, false, true, false}.
  void GradeRightly() {
    Click(kChoice3);
    Click(kGrade);
    input().key(' ');
  }
};

TEST_F(HistoryRecordingTest, AGradeIsRecordedWithItsFieldsAndTheMemoryState) {
  bank({Second()});
  const std::vector<unsigned char> before = bank_on_disk();
  Record();
  StartWithoutBank();
  bool written_while_shown = false;
  GradeWrongly([&] {
    // The result is on the screen and the attempt already written.
    auto store = vkhistory::HistoryStore::open(history_file(state_home()));
    ASSERT_TRUE(store) << store.error();
    auto count = store.value().attempt_count(vkhistory::bank_identity(dir() / "vekdata"));
    written_while_shown = count && count.value() == 1;
  });
  GradeRightly();
  Run();
  EXPECT_TRUE(written_while_shown);

  auto store = vkhistory::HistoryStore::open(history_file(state_home()));
  ASSERT_TRUE(store) << store.error();
  const std::string bank = vkhistory::bank_identity(dir() / "vekdata");
  auto attempts = store.value().attempts(bank);
  ASSERT_TRUE(attempts) << attempts.error();
  const std::vector<unsigned char> bytes = record_bytes(Second());
  const uint64_t hash = vkhistory::record_hash(bytes);
  ASSERT_EQ(attempts.value().size(), 2u);
  const vkhistory::Attempt& wrong = attempts.value()[0];
  EXPECT_EQ(wrong.bank, bank);
  EXPECT_EQ(wrong.number, 2);
  EXPECT_EQ(wrong.record_hash, hash);
  EXPECT_EQ(wrong.marks, (vkhistory::Marks{true, false, true, false}));
  EXPECT_EQ(wrong.answer, 3);
  EXPECT_EQ(wrong.time, kNow);
  EXPECT_EQ(attempts.value()[1].marks, (vkhistory::Marks{false, false, true, false}));

  // Again, then Good on the same day.
  auto memory = store.value().memory(bank);
  ASSERT_TRUE(memory && memory.value().size() == 1u);
  const int32_t today = vkhistory::local_day(kNow);
  const auto expected =
      vkhistory::review(vkhistory::review(std::nullopt, today, false), today, true);
  EXPECT_DOUBLE_EQ(memory.value()[0].state->stability, expected.stability);
  EXPECT_DOUBLE_EQ(memory.value()[0].state->difficulty, expected.difficulty);
  EXPECT_EQ(memory.value()[0].state->day, today);
  EXPECT_EQ(memory.value()[0].first_day, today);
  auto latest = store.value().latest_results(bank);
  ASSERT_TRUE(latest && latest.value().size() == 1u);
  EXPECT_TRUE(latest.value()[0].right);

  EXPECT_EQ(bank_on_disk(), before) << "the history changed the bank";
  EXPECT_FALSE(study_history_failure());
}

TEST_F(HistoryRecordingTest, NothingIsRecordedWithoutRecording) {
  Start({Second()});
  GradeWrongly();
  Run();
  // Checks the whole state folder, so even an empty folder left behind fails the test.
  EXPECT_FALSE(fs::exists(state_home())) << "a store was made";
}

// One way to spoil the store. `arrange` receives the state folder before recording starts, and
// `reason` is searched for as a substring, so it need not be the full message.
struct Unkeepable {
  const char* name;
  std::function<void(const fs::path& state)> arrange;
  const char* reason;  // part of the reported line
  bool permissions_matter = false;
};

using vktest::PrintTo;

const Unkeepable kUnkeepable[] = {
    {"StateFolderIsAFile", [](const fs::path& state) { std::ofstream(state) << "not a folder"; },
     "not a folder"},
    {"NotADatabase",
     [](const fs::path& state) {
       fs::create_directories(state / "vekstudy");
       std::ofstream(history_file(state)) << std::string(4096, 'x');
     },
     "not a database"},
    {"FolderNotWritable",
     [](const fs::path& state) {
       // Mode 0500 lets the owner enter and list the folder but not create the history file in it.
       // The test sets 0700 again after the run.
       fs::create_directories(state / "vekstudy");
       ::chmod((state / "vekstudy").c_str(), 0500);
     },
     "history.sqlite3", true},
    {"ReadOnlyFile",
     [](const fs::path& state) {
       // A valid store has to exist before the file becomes read-only; otherwise the case would
       // fail for lack of a file and not for the refused write.
       ASSERT_TRUE(vkhistory::HistoryStore::open(history_file(state)));
       ::chmod(history_file(state).c_str(), 0400);
     },
     "read-only", true},
};

class UnkeepableHistory : public HistoryRecordingTest,
                          public ::testing::WithParamInterface<Unkeepable> {};

TEST_P(UnkeepableHistory, LeavesTheScreenAsWithoutHistoryAndSaysSoOnceAtTheEnd) {
  const Unkeepable& c = GetParam();
  const auto body = [&] {
    bank({Second()});

    // The same round without history, then with the broken store.
    std::vector<std::string> plain, broken;
    const auto round = [&](std::vector<std::string>& screens) {
      reset_globals();
      input();
      GradeWrongly([&] { screens.push_back(whole_screen()); });
      GradeRightly();
      input().then([&] { screens.push_back(whole_screen()); });
      run_program();
    };
    start_study_history({});
    round(plain);

    c.arrange(state_home());
    Record();
    testing::internal::CaptureStderr();
    round(broken);
    const std::string err = testing::internal::GetCapturedStderr();
    ::chmod((state_home() / "vekstudy").c_str(), 0700);

    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(broken, plain);
    EXPECT_EQ(err.rfind("vekstudy: study history not kept: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  };
  if (c.permissions_matter)
    as_unprivileged_user(dir(), body);
  else
    body();
}

INSTANTIATE_TEST_SUITE_P(Stores, UnkeepableHistory, ::testing::ValuesIn(kUnkeepable),
                         vktest::CaseName());

}  // namespace
}  // namespace vktest

namespace vktest {
namespace {

// Another program holds the history's write lock while three grades are
// given: the screens are those of a run without history (no grade waited
// for the lock, none failed), and all three are recorded once it lets go.
TEST_F(HistoryRecordingTest, GradesGivenWhileTheStoreIsLockedAreAllRecordedAfterwards) {
  bank({Second()});
  std::vector<std::string> plain, locked;
  const auto round = [&](std::vector<std::string>& screens, const std::function<void()>& last) {
    reset_globals();
    input();
    GradeWrongly([&] { screens.push_back(whole_screen()); });
    GradeRightly();
    input().then([&] { screens.push_back(whole_screen()); });
    GradeRightly();
    input().then([&] { screens.push_back(whole_screen()); });
    input().then(last);
    run_program();
  };
  start_study_history({});
  round(plain, [] {});

  ASSERT_TRUE(vkhistory::HistoryStore::open(history_file(state_home())));
  auto other =
      vkhistory::sqlite::Connection::open(history_file(state_home()), SQLITE_OPEN_READWRITE, 0);
  ASSERT_TRUE(other) << other.error();
  ASSERT_EQ(other.value().exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  Record();
  int64_t recorded_while_locked = -1;
  round(locked, [&] {
    auto count = other.value().prepare("SELECT count(*) FROM attempts");
    ASSERT_TRUE(count) << count.error();
    vkhistory::sqlite::Use use(count.value());
    ASSERT_EQ(use.step(), SQLITE_ROW);
    recorded_while_locked = use.int64_at(0);
    ASSERT_EQ(other.value().exec("COMMIT"), SQLITE_OK);  // let go before the run ends
  });

  EXPECT_EQ(locked, plain);
  EXPECT_EQ(recorded_while_locked, 0) << "a grade got past the lock";
  EXPECT_FALSE(study_history_failure());
  auto store = vkhistory::HistoryStore::open(history_file(state_home()));
  ASSERT_TRUE(store) << store.error();
  const auto count = store.value().attempt_count(vkhistory::bank_identity(dir() / "vekdata"));
  ASSERT_TRUE(count) << count.error();
  EXPECT_EQ(count.value(), 3);
}

}  // namespace
}  // namespace vktest

namespace vktest {
namespace {

// Whose grade a grade is: the record its page was read from, as read, and
// none while the question window shows no question. In each case the
// screens are those of the same round without history, and the store then
// holds exactly the attempts listed.
FixtureQuestion First() {
  return {.number = 1, .subject = 1, .answer = 3, .text = "Which is third, first?"};
}
// What another program writes over question 2 while it is shown.
FixtureQuestion Replacement() {
  return {.number = 2, .subject = 1, .answer = 1, .text = "Which is first now?"};
}

struct RecordedAttempt {
  FixtureQuestion question;  // its number, and its bytes as the hash's source
  vkhistory::Marks marks;
};

// A round's script, with the screen kept at each shot.
class Round {
 public:
  Round(vk::HeadlessBackend& input, std::vector<std::string>& shots)
      : input_(input), shots_(shots) {}
  Round& click(ScreenCell at) {
    input_.click(at.row, at.col);
    return *this;
  }
  Round& key(int code) {
    input_.key(code);
    return *this;
  }
  Round& then(std::function<void()> meanwhile) {
    input_.then(std::move(meanwhile));
    return *this;
  }
  Round& shot() {
    input_.then([this] { shots_.push_back(whole_screen()); });
    return *this;
  }

 private:
  vk::HeadlessBackend& input_;
  std::vector<std::string>& shots_;
};

struct Attribution {
  const char* name;
  StudyModes modes;
  std::function<void(Round&)> play;
  std::vector<RecordedAttempt> recorded;
};

const Attribution kAttributions[] = {
    {"RecordReplacedWhileShown",
     {},
     [](Round& r) {
       r.click(kNext).click(kChoice3);
       r.then([] { write_bank(kBankFile, {First(), Replacement()}); });
       r.click(kGrade).shot().key(' ').shot();
     },
     {{Second(), {false, false, true, false}}}},
    {"BankRenamedAwayWhileShown",
     {},
     [](Round& r) {
       r.click(kNext).click(kChoice1);
       r.then([] { std::filesystem::rename(kBankFile, "vekdata.old"); });
       r.click(kGrade).shot().key(' ').shot().key(' ').shot();
     },
     {{Second(), {true, false, false, false}}}},
    {"ReviewWithNothingLeft",
     {.review = true},
     [](Round& r) {
       r.click(kNext).shot().click(kChoice1).click(kGrade).shot().key(' ').key(' ').shot();
     },
     {}},
    {"ReviewErrorPageThenTheQuestionAgain",
     {.review = true},
     [](Round& r) {
       r.click(kNext).click(kChoice1).click(kGrade).key(' ').key(' ');
       // Get/Grade without a mark draws question 1 again: its grade is its own.
       r.click(kGrade).click(kChoice3).click(kGrade).shot().key(' ').shot();
     },
     {{First(), {false, false, true, false}}}},
    {"PrevErrorPage",
     {},
     [](Round& r) {
       // Reset Score after < BOF makes the number 0, from which <PREV fails.
       r.click(kFirst).click(kResetScore).click(kPrev).shot();
       r.click(kChoice3).click(kGrade).shot().key(' ').shot();
     },
     {}},
    {"QuestionEditedSinceShown",
     {},
     [](Round& r) {
       r.click(kEditData).click(kClear).key('q').click(kFinished);
       r.click(kChoice3).click(kGrade).shot().key(' ').key(' ').shot();
     },
     {}},
};

class AttributionTest : public HistoryRecordingTest,
                        public ::testing::WithParamInterface<Attribution> {};

TEST_P(AttributionTest, RecordsTheGradeOfTheQuestionShownAsShown) {
  const Attribution& c = GetParam();
  std::vector<std::string> plain, recorded;
  const auto round = [&](std::vector<std::string>& shots, bool recording) {
    reset_globals();
    bank({First(), Second()});
    set_study_modes(c.modes);
    if (recording)
      Record();
    else
      start_study_history({});
    Round r(input(), shots);
    c.play(r);
    run_program();
  };
  round(plain, false);
  testing::internal::CaptureStderr();
  round(recorded, true);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(recorded, plain) << "the history changed the screen";
  EXPECT_EQ(err, "");
  EXPECT_FALSE(study_history_failure());
  const auto store = vkhistory::HistoryStore::open(history_file(state_home()));
  ASSERT_TRUE(store) << store.error();
  const auto attempts = store.value().attempts(vkhistory::bank_identity(dir() / kBankFile));
  ASSERT_TRUE(attempts) << attempts.error();
  ASSERT_EQ(attempts.value().size(), c.recorded.size());
  for (std::size_t i = 0; i < c.recorded.size(); ++i) {
    const vkhistory::Attempt& got = attempts.value()[i];
    const RecordedAttempt& want = c.recorded[i];
    EXPECT_EQ(got.number, want.question.number);
    EXPECT_EQ(got.record_hash, vkhistory::record_hash(record_bytes(want.question)));
    EXPECT_EQ(got.answer, want.question.answer);
    EXPECT_EQ(got.marks, want.marks);
  }
}

INSTANTIATE_TEST_SUITE_P(Grades, AttributionTest, ::testing::ValuesIn(kAttributions),
                         vktest::CaseName());

}  // namespace
}  // namespace vktest
