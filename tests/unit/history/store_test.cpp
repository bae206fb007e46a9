/*
 * Exercises the history store against real SQLite files in a temporary folder, from the first open
 * through recording and reading back to the ways an open or a write can fail. Tests write through
 * one store and read back through the same store, a later one, or a bare SQLite connection that
 * bypasses the store. Tables of cases pair a function that prepares the file with the outcome
 * expected of opening it. Stores close at the end of their scope, so the scopes decide when the
 * file and its log may be looked at. Two tests fork children, which open their own store and leave
 * by _exit, so that only the parent goes on to the checks and the cleanup.
 */
#include "history/store.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "history/sqlite.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using vkhistory::Attempt;
using vkhistory::HistoryStore;
using vkhistory::LatestResult;
using vkhistory::Marks;
using vkhistory::MemoryState;
using vkhistory::QuestionMemory;

constexpr const char* kBank = "/banks/physics/vekdata";
constexpr const char* kOtherBank = "/banks/chemistry/vekdata";
// The top bit is clear here, so this value is the same number signed or unsigned, unlike
// kHighHash.
constexpr uint64_t kHash = 0x1234'5678'9abc'def0ULL;
// The top bit set: stored in a signed column, it must come back unchanged.
constexpr uint64_t kHighHash = 0xfedc'ba98'7654'3210ULL;
constexpr int64_t kTime = 1'700'000'000;
// Marks are counted from 0 and answers from 1: the mark at index 2 is choice 3, the answer that
// grade() and Step give by default. So kThird is a right grade and kFirst a wrong one.
constexpr Marks kThird = {false, false, true, false};
constexpr Marks kFirst = {true, false, false, false};

// The answer is fixed at 3, so the marks alone decide whether the grade is right. A test that
// needs another answer builds its Attempt itself.
Attempt grade(int16_t number, uint64_t hash, Marks marks, int64_t time = kTime,
              const char* bank = kBank) {
  return Attempt{bank, number, hash, marks, 3, time};
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that must tell the two apart checks for existence first.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Goes around the store to see what is in the file itself. An error comes back as the text in
// place of the value, so the caller's comparison fails and prints the reason.
std::string pragma_text(const fs::path& file, const char* pragma) {
  auto db = vkhistory::sqlite::Connection::open(file, SQLITE_OPEN_READONLY, 1000);
  if (!db) return db.error();
  auto statement = db.value().prepare(pragma);
  if (!statement) return statement.error();
  vkhistory::sqlite::Use use(statement.value());
  return use.step() == SQLITE_ROW ? use.text_at(0) : db.value().error_text();
}

// Runs SQL on a database of our own making, outside the store.
void make_database(const fs::path& file, const char* sql) {
  // SQLite creates a missing file but not a missing folder, so the cases below call make_parent
  // first. A failed ASSERT here ends this function only, not the test that called it.
  auto db =
      vkhistory::sqlite::Connection::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1000);
  ASSERT_TRUE(db) << db.error();
  ASSERT_EQ(db.value().exec(sql), SQLITE_OK) << db.value().error_text();
}

class StoreTest : public testing::Test {
 protected:
  // Two folders below the temporary one, and the fixture makes neither: the store has to create
  // both, and a case can put something in the way at either level.
  fs::path file() const { return dir_.path() / "state" / "vekstudy" / "history.sqlite3"; }

  // ASSERT macros return without a value and so cannot be used in a function that returns a store;
  // a failed open is noted with ADD_FAILURE, which carries the reason.
  HistoryStore open_store() {
    auto store = HistoryStore::open(file());
    if (!store) ADD_FAILURE() << store.error();
    return std::move(store.value());
  }

  // GoogleTest builds a new fixture for each test, so no test sees another's history. As a member
  // it also outlives the stores local to a test body, which close before the folder goes.
  vktest::ScopedTempDir dir_;
};

TEST_F(StoreTest, FirstOpenMakesPrivateFoldersAndAVersionedWalDatabase) {
  // The store returned here is dropped at once, so the checks below look at a closed history.
  open_store();
  for (const fs::path& folder : {file().parent_path(), file().parent_path().parent_path()}) {
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0) << folder;
    // The mask leaves the nine permission bits: full access for the owner, none for group or
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
  // SQLite keeps both the WAL mode and user_version in the database file, which is why a separate
  // connection can see what the store set.
  EXPECT_EQ(pragma_text(file(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma_text(file(), "PRAGMA user_version"), "2");
}

TEST_F(StoreTest, AGradeIsRecordedWithItsFields) {
  // The values differ from those grade() would give, so a field that was dropped or swapped shows
  // up. The marks include the correct choice 4 and also choice 2, which makes the grade wrong.
  const Attempt attempt{kBank, 305, kHighHash, {false, true, false, true}, 4, kTime + 42};
  {
    HistoryStore store = open_store();
    ASSERT_TRUE(store.record_attempt(attempt, std::nullopt));
    // The same number and hash under another bank: only the bank tells the two grades apart, so
    // the single attempt read back below shows that the query filters by it.
    ASSERT_TRUE(
        store.record_attempt(grade(305, kHighHash, kThird, kTime, kOtherBank), std::nullopt));
  }
  HistoryStore store = open_store();  // a later run reads what this one wrote
  const auto attempts = store.attempts(kBank);
  ASSERT_TRUE(attempts) << attempts.error();
  ASSERT_EQ(attempts.value().size(), 1u);
  const Attempt& read = attempts.value()[0];
  EXPECT_EQ(read.bank, kBank);
  EXPECT_EQ(read.number, 305);
  EXPECT_EQ(read.record_hash, kHighHash);
  EXPECT_EQ(read.marks, attempt.marks);
  EXPECT_EQ(read.answer, 4);
  EXPECT_EQ(read.time, kTime + 42);

  const auto latest = store.latest_results(kBank);
  ASSERT_TRUE(latest) << latest.error();
  ASSERT_EQ(latest.value().size(), 1u);
  EXPECT_FALSE(latest.value()[0].right);  // two marks: not right, whichever they are
  EXPECT_EQ(store.attempt_count(kBank).value(), 1);
  EXPECT_EQ(store.last_studied(kBank).value(), kTime + 42);
  // A bank without grades is no error: the result holds a value, which is an empty time here and a
  // count of 0 below.
  EXPECT_EQ(store.last_studied("/never/studied").value(), std::nullopt);
  EXPECT_EQ(store.attempt_count("/never/studied").value(), 0);
}

// One grade to record. The defaults let a row of the table spell out only what its case is about.
struct Step {
  int16_t number;
  uint64_t hash;
  Marks marks;
  int16_t answer = 3;
  int64_t time = kTime;
  const char* bank = kBank;
};

enum class Seen { kNever, kRight, kWrong };

// For kNever the test stops once nothing was found, so attempts and time keep their zeros there
// and are not compared.
struct LatestCase {
  const char* name;
  std::vector<Step> steps;
  Seen expected;
  int64_t attempts = 0;  // with the current content
  int64_t time = 0;      // of the latest of them
  friend void PrintTo(const LatestCase& c, std::ostream* os) { *os << c.name; }
};

// Question 7, whose record now hashes to kHash.
class LatestAttempt : public StoreTest, public testing::WithParamInterface<LatestCase> {};

TEST_P(LatestAttempt, DecidesTheQuestionsStateForItsCurrentContent) {
  HistoryStore store = open_store();
  for (const Step& s : GetParam().steps) {
    // No memory state is passed: what is seen as right or wrong has to come from the attempts
    // alone.
    ASSERT_TRUE(store.record_attempt(Attempt{s.bank, s.number, s.hash, s.marks, s.answer, s.time},
                                     std::nullopt));
  }
  const auto results = store.latest_results(kBank);
  ASSERT_TRUE(results) << results.error();
  // Number and hash must both match. A grade of question 7 under kOldHash is in the results' bank
  // but not found here, so an edited question counts as not yet graded.
  const LatestResult* latest = vkhistory::find_latest(results.value(), 7, kHash);
  if (GetParam().expected == Seen::kNever) {
    EXPECT_EQ(latest, nullptr);
    return;
  }
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->right, GetParam().expected == Seen::kRight);
  EXPECT_EQ(latest->attempts, GetParam().attempts);
  EXPECT_EQ(latest->time, GetParam().time);
}

// Smaller than kHash, which the memory test below relies on: rows of one question are ordered by
// hash, so the old content comes first.
constexpr uint64_t kOldHash = 0x0bad'0bad'0bad'0badULL;
constexpr Marks kNone = {};
constexpr Marks kFirstAndThird = {true, false, true, false};

// Attempts on other content are neither counted nor allowed to decide. In the row graded right on
// kHash at kTime and then wrong on kOldHash 60 seconds later, the result is still right, with 1
// attempt at kTime. Where the clock was set back, the time expected is that of the grade recorded
// last, kTime - 3600, and not the greatest one. An answer of 0 with nothing marked is wrong,
// though no mark contradicts it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LatestAttempt,
    testing::Values(
        LatestCase{"NeverGraded", {}, Seen::kNever},
        LatestCase{"OnlyTheCorrectChoice", {{7, kHash, kThird}}, Seen::kRight, 1, kTime},
        LatestCase{"AWrongChoice", {{7, kHash, kFirst}}, Seen::kWrong, 1, kTime},
        LatestCase{"TheCorrectAndAnother", {{7, kHash, kFirstAndThird}}, Seen::kWrong, 1, kTime},
        LatestCase{"NothingMarked", {{7, kHash, kNone}}, Seen::kWrong, 1, kTime},
        LatestCase{"AnswerOutsideTheChoices", {{7, kHash, kNone, 0}}, Seen::kWrong, 1, kTime},
        LatestCase{"WrongThenRight",
                   {{7, kHash, kFirst, 3, kTime}, {7, kHash, kThird, 3, kTime + 60}},
                   Seen::kRight,
                   2,
                   kTime + 60},
        LatestCase{"RightThenWrong",
                   {{7, kHash, kThird, 3, kTime}, {7, kHash, kFirst, 3, kTime + 60}},
                   Seen::kWrong,
                   2,
                   kTime + 60},
        // The order of recording decides, not the clock.
        LatestCase{"ClockSetBackBetween",
                   {{7, kHash, kThird, 3, kTime}, {7, kHash, kFirst, 3, kTime - 3600}},
                   Seen::kWrong,
                   2,
                   kTime - 3600},
        LatestCase{"EditedSinceGraded", {{7, kOldHash, kThird}}, Seen::kNever},
        LatestCase{"WrongBeforeTheEditRightAfter",
                   {{7, kOldHash, kFirst, 3, kTime}, {7, kHash, kThird, 3, kTime + 60}},
                   Seen::kRight,
                   1,
                   kTime + 60},
        LatestCase{"RightAfterTheEditWrongOnTheOldContent",
                   {{7, kHash, kThird, 3, kTime}, {7, kOldHash, kFirst, 3, kTime + 60}},
                   Seen::kRight,
                   1,
                   kTime},
        LatestCase{"AnotherQuestion", {{8, kHash, kThird}}, Seen::kNever},
        LatestCase{"AnotherBank", {{7, kHash, kThird, 3, kTime, kOtherBank}}, Seen::kNever}),
    vktest::CaseName());

TEST_F(StoreTest, MemoryStateFollowsEachGradeAndKeepsItsFirstDay) {
  HistoryStore store = open_store();
  // Three grades of one question: the first sets first_day to 100, the second replaces the state
  // but not that day, and the third, without a state, adds an attempt and leaves the memory as it
  // was.
  ASSERT_TRUE(store.record_attempt(grade(7, kHash, kThird), MemoryState{5.0, 2.5, 100}));
  ASSERT_TRUE(store.record_attempt(grade(7, kHash, kFirst), MemoryState{6.25, 0.75, 103}));
  ASSERT_TRUE(store.record_attempt(grade(7, kHash, kThird), std::nullopt));
  // The record edited: a question of its own, first graded on its own day.
  ASSERT_TRUE(store.record_attempt(grade(7, kOldHash, kThird), MemoryState{4.0, 3.0, 104}));
  ASSERT_TRUE(
      store.record_attempt(grade(9, kHash, kThird, kTime, kOtherBank), MemoryState{4.0, 3.0, 104}));

  const auto memory = store.memory(kBank);
  ASSERT_TRUE(memory) << memory.error();
  // One row for each pair of number and hash: question 7 has two contents, and the other bank's
  // question 9 is left out.
  ASSERT_EQ(memory.value().size(), 2u);
  const QuestionMemory& first = memory.value()[0];  // ordered by number, then hash
  EXPECT_EQ(first.record_hash, kOldHash);
  EXPECT_EQ(first.first_day, 104);
  const QuestionMemory& current = memory.value()[1];
  EXPECT_EQ(current.number, 7);
  EXPECT_EQ(current.record_hash, kHash);
  EXPECT_DOUBLE_EQ(current.state->difficulty, 6.25);
  EXPECT_DOUBLE_EQ(current.state->stability, 0.75);
  EXPECT_EQ(current.state->day, 103);
  EXPECT_EQ(current.first_day, 100);

  // A question counts only on its first day. Day 103 gives 0 because question 7 was already known
  // from day 100, and day 104 gives 1 rather than 2 because the other bank's grade of that day is
  // not this bank's.
  EXPECT_EQ(store.first_graded_count(kBank, 100).value(), 1);
  EXPECT_EQ(store.first_graded_count(kBank, 103).value(), 0);
  EXPECT_EQ(store.first_graded_count(kBank, 104).value(), 1);
  // Three grades on the current content and one on the old: attempts are counted per bank here,
  // whatever their hash.
  EXPECT_EQ(store.attempt_count(kBank).value(), 4);
}

// Each child opens the store (the first of them creates it) and grades its
// own questions while the other does the same.
TEST_F(StoreTest, TwoProgramsGradingAtOnceAreBothRecorded) {
  constexpr int kGrades = 300;
  constexpr int kPrograms = 2;
  // A starting gate: nothing is ever written to this pipe. A read from it returns only at end of
  // file, when the last open write end is closed.
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child inherits a copy of the write end. If it kept it open, its own read below would
      // wait forever.
      close(start[1]);
      char byte;
      (void)!read(start[0], &byte, 1);  // returns at the parent's close: both start together
      // Opened after the fork, since an SQLite connection must not be carried from a parent into
      // its child.
      auto store = HistoryStore::open(file());
      if (!store) {
        std::fprintf(stderr, "open: %s\n", store.error().c_str());
        // Leaves without running destructors or exit handlers; otherwise the child would remove
        // the folder the others are using and go on with the parent's tests.
        _exit(1);
      }
      for (int i = 1; i <= kGrades; ++i) {
        // The first child grades questions 1 to 300 and the second 301 to 600, so no two grades
        // share a question and each lost one lowers the counts below.
        const auto number = static_cast<int16_t>(p * kGrades + i);
        if (auto recorded = store.value().record_attempt(
                grade(number, kHash, kThird, kTime + i),
                MemoryState{5.0, 1.0, static_cast<int32_t>(20000 + p)});
            !recorded) {
          std::fprintf(stderr, "grade %d: %s\n", number, recorded.error().c_str());
          // Exit code 1 means the open failed and 2 that a grade did; the parent prints the status
          // with its failure.
          _exit(2);
        }
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  close(start[0]);
  // This opens the gate: the children have closed or are about to close their own copies, so the
  // parent's is the one that holds them back.
  close(start[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child killed by a signal fails too: WIFEXITED is false for it, and its exit status would
    // mean nothing.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  HistoryStore store = open_store();
  EXPECT_EQ(store.attempt_count(kBank).value(), kPrograms * kGrades);
  EXPECT_EQ(store.latest_results(kBank).value().size(), size_t{kPrograms * kGrades});
  EXPECT_EQ(store.first_graded_count(kBank, 20000).value(), kGrades);
  EXPECT_EQ(store.first_graded_count(kBank, 20001).value(), kGrades);
}

struct UnopenableCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  // A part of the message, not the whole, since the rest may hold the path of the temporary
  // folder.
  const char* error_says;
  bool permissions_matter = false;  // run as an unprivileged user: root is never refused
  bool file_kept = false;           // the file is left byte for byte as it was
  friend void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.name; }
};

class UnopenableStore : public StoreTest, public testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableStore, ReportsWhyInsteadOfThrowing) {
  const UnopenableCase& c = GetParam();
  // Kept as a function so that the same steps, the preparation included, can run either directly
  // or as the unprivileged user.
  const auto body = [&] {
    c.make(file());
    const std::string before = c.file_kept ? contents(file()) : std::string();

    // Declared outside the macro so that the result outlives it. Had the open thrown, this would
    // still be empty, and the ASSERT below stops before it is read.
    std::optional<vkhistory::Result<HistoryStore>> store;
    EXPECT_NO_THROW(store.emplace(HistoryStore::open(file())));
    ASSERT_TRUE(store.has_value());
    ASSERT_FALSE(store->ok());
    EXPECT_NE(store->error().find(c.error_says), std::string::npos) << store->error();
    if (c.file_kept) {
      EXPECT_EQ(contents(file()), before);
      // A file that is refused must not be switched to WAL on the way, which would leave a log
      // beside it.
      EXPECT_FALSE(fs::exists(file().string() + "-wal"));
    }
  };
  if (c.permissions_matter)
    vktest::as_unprivileged_user(dir_.path(), body);
  else
    body();
}

void make_parent(const fs::path& file) {
  fs::create_directories(file.parent_path());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenableStore,
    testing::Values(
        UnopenableCase{"FolderNotWritable",
                       [](const fs::path& f) {
                         // Only the outer folder is made, then closed to writing, so creating the
                         // inner one is what fails. In the next case both folders exist and it is
                         // the file that cannot be created.
                         fs::create_directories(f.parent_path().parent_path());
                         fs::permissions(f.parent_path().parent_path(),
                                         fs::perms::owner_read | fs::perms::owner_exec);
                       },
                       "cannot create the folder: Permission denied", true},
        UnopenableCase{"FileCannotBeCreated",
                       [](const fs::path& f) {
                         make_parent(f);
                         fs::permissions(f.parent_path(),
                                         fs::perms::owner_read | fs::perms::owner_exec);
                       },
                       "unable to open database file", true},
        UnopenableCase{"ReadOnlyFile",
                       [](const fs::path& f) {
                         // The store is a temporary and has closed by the next line, so the file
                         // is complete before it loses its write permission.
                         ASSERT_TRUE(HistoryStore::open(f));
                         fs::permissions(f, fs::perms::owner_read);
                       },
                       "read-only", true},
        // Fails for root too: a regular file where a folder should be.
        UnopenableCase{"UnderARegularFile",
                       [](const fs::path& f) {
                         // Puts a regular file at the path of the outer folder, "state", which is
                         // the name the error gives.
                         std::ofstream(f.parent_path().parent_path()) << "a file, not a folder";
                       },
                       "state: not a folder"},
        UnopenableCase{"FolderIsALinkLoop",
                       [](const fs::path& f) {
                         fs::create_directories(f.parent_path().parent_path());
                         // Two links that point at each other: vekstudy to loop and loop back to
                         // vekstudy. The targets are relative, so each is looked up in the folder
                         // that holds the link.
                         fs::create_symlink("loop", f.parent_path());
                         fs::create_symlink(f.parent_path().filename(),
                                            f.parent_path().parent_path() / "loop");
                       },
                       "vekstudy: Too many levels of symbolic links"},
        UnopenableCase{"PathIsAFolder", [](const fs::path& f) { fs::create_directories(f); },
                       "unable to open database file"},
        UnopenableCase{"NotADatabase",
                       [](const fs::path& f) {
                         make_parent(f);
                         // An SQLite file starts with a fixed header; these bytes do not, so it is
                         // refused as no database instead of being taken for an empty one.
                         std::ofstream(f, std::ios::binary) << std::string(8192, '\x5a');
                       },
                       "file is not a database", false, true},
        UnopenableCase{"NewerVersion",
                       [](const fs::path& f) {
                         make_parent(f);
                         // One above the version 2 that a new history gets.
                         make_database(f, "CREATE TABLE future(x); PRAGMA user_version = 3;");
                       },
                       "written by a newer vekstudy (history version 3", false, true},
        UnopenableCase{"DatabaseOfSomethingElse",
                       [](const fs::path& f) {
                         make_parent(f);
                         // Sets no user_version, so it reads as 0, just as in a database with
                         // nothing in it yet. The table that is already there is what shows the
                         // file belongs to something else.
                         make_database(f, "CREATE TABLE notes(text TEXT);");
                       },
                       "not a vekstudy history", false, true}),
    vktest::CaseName());

// Opened for reading, a history is read as it is and never created, filled
// in or written to: a file with no tables yet is no history, and a grade
// fails whoever runs it.
struct ReadingCase {
  const char* name;
  std::function<void(const fs::path& file)> make;  // none: no file at all
  // An open for reading ends in one of three ways: an error, success with a store, or success with
  // none. This tells the last two apart when error_says is null.
  bool history = false;                            // one grade of question 7 to read
  const char* error_says = nullptr;                // the open fails with this
  friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingOnly : public StoreTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingOnly, ReadsWhatIsThereAndChangesNothing) {
  const ReadingCase& c = GetParam();
  // The case without a file has a null function, which must not be called.
  if (c.make) c.make(file());
  const bool existed = fs::exists(file());
  const std::string before = existed ? contents(file()) : std::string();

  {  // closed before the file is looked at
    auto store = HistoryStore::open_for_reading(file());
    if (c.error_says != nullptr) {
      ASSERT_FALSE(store);
      EXPECT_NE(store.error().find(c.error_says), std::string::npos) << store.error();
    } else {
      ASSERT_TRUE(store) << store.error();
      // Having no history is a success with an empty value, not an error, so a caller can treat it
      // as nothing studied yet.
      ASSERT_EQ(store.value().has_value(), c.history);
    }
    if (store && store.value()) {
      HistoryStore& reader = *store.value();
      const auto latest = reader.latest_results(kBank);
      ASSERT_TRUE(latest) << latest.error();
      ASSERT_EQ(latest.value().size(), 1u);
      EXPECT_EQ(latest.value()[0].number, 7);
      // The write must be refused and also leave no trace: the count stays at the one grade the
      // case recorded.
      EXPECT_FALSE(reader.record_attempt(grade(8, kHash, kThird), MemoryState{5.0, 1.0, 1}));
      EXPECT_EQ(reader.attempt_count(kBank).value(), 1);
    }
  }
  if (existed) {
    EXPECT_EQ(contents(file()), before);
    EXPECT_FALSE(fs::exists(file().string() + "-wal")) << "the log of WAL was left behind";
  } else {
    // Reading must not prepare the place for a later write either: with no file there, the folder
    // that would hold it is still missing afterwards.
    EXPECT_FALSE(fs::exists(file().parent_path())) << "a folder was made";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingOnly,
    testing::Values(ReadingCase{"NoFile", nullptr},
                    ReadingCase{"EmptyFile",
                                [](const fs::path& f) {
                                  make_parent(f);
                                  // Creates a file of zero bytes, which SQLite accepts as a
                                  // database without tables, so the open succeeds but finds no
                                  // history.
                                  std::ofstream{f};
                                }},
                    ReadingCase{"History",
                                [](const fs::path& f) {
                                  // The store makes the folders itself and closes at the end of
                                  // this statement. As the last connection, it moves the log into
                                  // the main file and removes it, so the contents taken before
                                  // reading include the grade and a log found later would be the
                                  // reader's.
                                  ASSERT_TRUE(HistoryStore::open(f).value().record_attempt(
                                      grade(7, kHash, kThird), std::nullopt));
                                },
                                true},
                    ReadingCase{"NotADatabase",
                                [](const fs::path& f) {
                                  make_parent(f);
                                  std::ofstream(f, std::ios::binary) << std::string(8192, '\x5a');
                                },
                                false, "file is not a database"},
                    ReadingCase{"NewerVersion",
                                [](const fs::path& f) {
                                  make_parent(f);
                                  make_database(f,
                                                "CREATE TABLE future(x); PRAGMA user_version = 3;");
                                },
                                false, "written by a newer vekstudy"},
                    // Not "no history yet": a history there could not be found.
                    ReadingCase{"UnderARegularFile",
                                [](const fs::path& f) {
                                  std::ofstream(f.parent_path().parent_path()) << "not a folder";
                                },
                                false, "state: not a folder"}),
    vktest::CaseName());

TEST_F(StoreTest, DefaultPlaceFollowsTheStateFolderAndNeedsOne) {
  {
    // Ends with the block, before the same variable is changed again below.
    vktest::ScopedEnv state("XDG_STATE_HOME", dir_.path().c_str());
    auto store = HistoryStore::open_default();
    ASSERT_TRUE(store) << store.error();
    // The variable names the state folder itself, so only the program's own folder and the file
    // name are added to it.
    EXPECT_EQ(store.value().file(), dir_.path() / "vekstudy" / "history.sqlite3");
    EXPECT_TRUE(fs::exists(store.value().file()));
  }
  vktest::ScopedEnv state("XDG_STATE_HOME", nullptr);
  vktest::ScopedEnv home("HOME", nullptr);
  // With neither variable to go by there is no place for the file, and the error has to name HOME
  // so the user knows what to set.
  const auto store = HistoryStore::open_default();
  ASSERT_FALSE(store);
  EXPECT_NE(store.error().find("HOME"), std::string::npos) << store.error();
}

// A child process whose files may not grow past a limit, as on a full disk:
// grades fail with a reason, and what was recorded stays whole.
TEST_F(StoreTest, AFullDiskFailsTheGradeAndKeepsTheRest) {
  make_parent(file());
  // Carries the child's result back: the number of grades recorded, a newline, then the error
  // text.
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(report[0]);
    auto store = HistoryStore::open(file());
    // Recorded before the limit is set, so that the file and its log exist and can be measured. It
    // has no memory state, which is why the memory count at the end is one lower.
    if (!store || !store.value().record_attempt(grade(1, kHash, kThird), std::nullopt)) _exit(1);
    std::error_code ec;
    // The error code form does not throw if there is no log, whose size then counts as 0.
    const auto wal = fs::file_size(file().string() + "-wal", ec);
    // The limit holds for each file by itself, not for their sum, so it starts from the larger
    // one. With a database of 20 KiB and a log of 32 KiB it would be 32 + 64 = 96 KiB: room for
    // some grades, but not for thousands.
    const rlimit limit{std::max<rlim_t>(fs::file_size(file()), ec ? 0 : wal) + 65536,
                       RLIM_INFINITY};
    std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed program
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(1);
    // Starts at 1 for the grade recorded before the limit.
    int recorded = 1;
    std::string error;
    // Stops at the first failure. The bound keeps the loop finite if none comes; the error is then
    // empty, which the parent reports as the limit not being reached.
    for (int i = 2; i <= 5000 && error.empty(); ++i) {
      const auto written = store.value().record_attempt(
          grade(static_cast<int16_t>(i), kHash, kThird), MemoryState{5.0, 1.0, 1});
      if (!written)
        error = written.error();
      else
        ++recorded;
    }
    const std::string message = std::to_string(recorded) + "\n" + error;
    (void)!write(report[1], message.data(), message.size());
    // Skips the store's destructor, so the log stays as a sudden end would leave it, and the
    // parent's open has to recover the grades from it.
    _exit(0);
  }
  // While the parent held a write end itself, the loop below would not see end of file and would
  // hang.
  close(report[1]);
  std::string message;
  char buffer[512];
  // Read to the end before waiting for the child, which could otherwise block on a full pipe while
  // the parent waits for it.
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  // The first newline is the separator, so an error text with newlines of its own still arrives
  // whole.
  const auto newline = message.find('\n');
  ASSERT_NE(newline, std::string::npos) << message;
  const int recorded = std::stoi(message.substr(0, newline));
  const std::string error = message.substr(newline + 1);
  EXPECT_GT(recorded, 1) << "room was left for a few grades";
  ASSERT_FALSE(error.empty()) << "the limit was never reached";
  // Searching backwards from position 0 can only match at the start, so this checks that the
  // message begins with the file's path.
  EXPECT_EQ(error.rfind(file().string() + ": cannot record", 0), 0u) << error;

  HistoryStore store = open_store();
  // Each grade reported as recorded is there, and the failed one left nothing behind. If 200 were
  // recorded, this expects 200 attempts, 200 latest results, as each grade had its own question,
  // and 199 memory states.
  EXPECT_EQ(store.attempt_count(kBank).value(), recorded);
  EXPECT_EQ(store.latest_results(kBank).value().size(), size_t(recorded));
  EXPECT_EQ(store.memory(kBank).value().size(), size_t(recorded - 1));
}

}  // namespace
