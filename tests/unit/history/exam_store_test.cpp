// The exams in the history: begun with their questions, each answer and flag
// kept as given, the latest unfinished one found again, an older one
// abandoned by a new one, the grades counted once at the end, and a history
// from before the exams upgraded with its grades kept.
#include "history/exam_store.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include "history/sqlite.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace vkhistory;

constexpr const char* kBank = "/banks/vekdata";
constexpr Marks kSecond = {false, true, false, false};

// The numbers 10, 4 and 200 are out of order on purpose of the checks below: items must come back
// by position, not sorted by number. The first hash has its top bit set and so exceeds the largest
// signed 64-bit integer, the only integer type SQLite stores; it must still read back unchanged.
ExamRecord new_exam(int64_t started) {
  ExamRecord e;
  e.started = started;
  e.settings = {2, 70, 600, 99};
  e.items = {{1, 10, 0xAAAA'0000'0000'0001ull, 2, std::nullopt, false},
             {1, 4, 0xBB, 1, std::nullopt, false},
             {3, 200, 0xCC, 4, std::nullopt, false}};
  return e;
}

class ExamStoreTest : public testing::Test {
 protected:
  fs::path file() const { return dir_.path() / "history.sqlite3"; }
  // Each call opens the same file anew, so a test can drop one store and see what really reached
  // the disk. The check is an EXPECT because googletest's ASSERT macros can only be used in
  // functions returning void.
  HistoryStore open() {
    auto store = HistoryStore::open(file());
    EXPECT_TRUE(store) << store.error();
    return std::move(store.value());
  }
  // A new fixture is made for each test, so no test sees another's history.
  vktest::ScopedTempDir dir_;
};

// The inner block destroys both the store and the records in memory, so whatever is checked after
// it was read back from the file.
TEST_F(ExamStoreTest, AnswersAndFlagsAreKeptAsGivenAndTheExamIsResumed) {
  {
    HistoryStore store = open();
    ExamRecord exam = new_exam(1000);
    ASSERT_TRUE(begin_exam(store, kBank, exam).ok());
    // begin_exam writes the new row's id into the record it is given; the later calls find the
    // exam by it.
    EXPECT_GT(exam.id, 0);
    ExamItem answered = exam.items[0];
    answered.given = kSecond;
    // An item is addressed by its position in the exam, counted from 0, not by its question
    // number. The last argument is the time used so far in milliseconds, and each save replaces
    // it, which is why 9000 is read back at the end.
    ASSERT_TRUE(save_exam_item(store, exam.id, 0, answered, 5000).ok());
    ExamItem flagged = exam.items[2];
    flagged.flagged = true;
    ASSERT_TRUE(save_exam_item(store, exam.id, 2, flagged, 7500).ok());
    // A changed answer replaces the first; taking it back leaves none.
    answered.given = Marks{true, false, false, false};
    ASSERT_TRUE(save_exam_item(store, exam.id, 0, answered, 8000).ok());
    // An answer is saved first and then cleared, so this item only reads back as unanswered if the
    // save overwrites the stored marks with none.
    ExamItem taken_back = exam.items[1];
    taken_back.given = kSecond;
    ASSERT_TRUE(save_exam_item(store, exam.id, 1, taken_back, 8500).ok());
    taken_back.given.reset();
    ASSERT_TRUE(save_exam_item(store, exam.id, 1, taken_back, 9000).ok());
  }
  HistoryStore store = open();  // as after the program was ended
  auto found = latest_unfinished_exam(store, kBank);
  ASSERT_TRUE(found) << found.error();
  // There are two layers to check: the result says whether the lookup worked, and the optional
  // inside it whether there is an exam to resume.
  ASSERT_TRUE(found.value());
  const ExamRecord& exam = *found.value();
  EXPECT_EQ(exam.started, 1000);
  EXPECT_EQ(exam.settings.seed, 99u);
  EXPECT_EQ(exam.settings.time_limit_s, 600);
  EXPECT_EQ(exam.time_used_ms, 9000);
  ASSERT_EQ(exam.items.size(), 3u);
  EXPECT_EQ(exam.items[0].number, 10);
  EXPECT_EQ(exam.items[0].record_hash, 0xAAAA'0000'0000'0001ull);
  EXPECT_EQ(exam.items[0].given, (Marks{true, false, false, false}));
  EXPECT_FALSE(exam.items[0].flagged);
  EXPECT_EQ(exam.items[1].given, std::nullopt);
  EXPECT_EQ(exam.items[2].given, std::nullopt);
  EXPECT_TRUE(exam.items[2].flagged);
  // Exams belong to one bank path. Asking for another bank succeeds and finds nothing, which is
  // not an error.
  auto other = latest_unfinished_exam(store, "/banks/other");
  ASSERT_TRUE(other);
  EXPECT_FALSE(other.value());
}

// Beginning the second exam is what changes the first from unfinished to abandoned, so a bank has
// one exam to resume, while both stay in the list.
TEST_F(ExamStoreTest, ANewExamKeepsTheUnfinishedOneAsAbandoned) {
  HistoryStore store = open();
  ExamRecord first = new_exam(1000), second = new_exam(2000);
  ASSERT_TRUE(begin_exam(store, kBank, first).ok());
  ASSERT_TRUE(begin_exam(store, kBank, second).ok());
  auto exams = recent_exams(store, kBank, 10);
  ASSERT_TRUE(exams) << exams.error();
  ASSERT_EQ(exams.value().size(), 2u);
  EXPECT_EQ(exams.value()[0].id, second.id);  // newest first
  EXPECT_EQ(exams.value()[0].state, ExamState::unfinished);
  EXPECT_EQ(exams.value()[1].state, ExamState::abandoned);
  EXPECT_EQ(latest_unfinished_exam(store, kBank).value()->id, second.id);
}

TEST_F(ExamStoreTest, TheEndRecordsEachQuestionsGradeOnceWithTheExam) {
  HistoryStore store = open();
  ExamRecord exam = new_exam(1000);
  ASSERT_TRUE(begin_exam(store, kBank, exam).ok());
  // One grade per item, each holding the attempt to record and the memory state to store with it.
  // The questions differ, so three grades must give three rows in each of the attempts, the latest
  // results and the memory.
  std::vector<ExamGrade> grades;
  for (const ExamItem& item : exam.items) {
    grades.push_back({Attempt{kBank, item.number, item.record_hash, Marks{}, item.answer, 3000},
                      MemoryState{5.0, 1.0, 20000}});
  }
  ASSERT_TRUE(finish_exam(store, exam.id, 3000, 60000, grades).ok());
  // A second end (another run finishing the same exam) counts nothing more.
  ASSERT_TRUE(finish_exam(store, exam.id, 4000, 70000, grades).ok());
  // The second call reports success but changes nothing: there are 3 attempts, not 6, and below
  // the exam keeps its first end of 3000 and its 60000 ms instead of 4000 and 70000.
  EXPECT_EQ(store.attempt_count(kBank).value(), 3);
  EXPECT_EQ(store.latest_results(kBank).value().size(), 3u);
  EXPECT_EQ(store.memory(kBank).value().size(), 3u);
  const auto exams = recent_exams(store, kBank, 10).value();
  EXPECT_EQ(exams[0].state, ExamState::finished);
  EXPECT_EQ(exams[0].ended, 3000);
  EXPECT_EQ(exams[0].time_used_ms, 60000);
  EXPECT_FALSE(latest_unfinished_exam(store, kBank).value());
}

TEST_F(ExamStoreTest, AFailedEndRecordsNoGradeAndLeavesTheExamUnfinished) {
  HistoryStore store = open();
  ExamRecord exam = new_exam(1000);
  ASSERT_TRUE(begin_exam(store, kBank, exam).ok());
  // The second grade breaks the marks' check: the whole end is rolled back.
  std::vector<ExamGrade> grades = {
      {Attempt{kBank, 10, 1, Marks{}, 2, 3000}, MemoryState{5.0, 1.0, 20000}},
      {Attempt{kBank, 4, 2, Marks{}, 1, 3000}, MemoryState{5.0, 1.0, 20000}}};
  // The trigger aborts the insert for question 4, the second grade. Nothing stops the first one,
  // for question 10, so a count of 0 shows that the failure took back the whole call and not just
  // the grade that broke.
  ASSERT_EQ(store.connection().exec("CREATE TRIGGER no_fourth BEFORE INSERT ON attempts "
                                    "WHEN NEW.number = 4 BEGIN SELECT RAISE(ABORT, 'no'); END"),
            SQLITE_OK);
  EXPECT_FALSE(finish_exam(store, exam.id, 3000, 60000, grades).ok());
  EXPECT_EQ(store.attempt_count(kBank).value(), 0);
  // The exam can still be found, so its end can be tried again.
  EXPECT_TRUE(latest_unfinished_exam(store, kBank).value());
}

TEST_F(ExamStoreTest, AHistoryFromBeforeTheExamsIsUpgradedWithItsGradesKept) {
  {
    // A version 1 history with one grade, as an older vekstudy left it.
    auto db = sqlite::Connection::open(file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1000);
    ASSERT_TRUE(db);
    // The tables are written out here in their old form, without any for exams, and user_version =
    // 1 marks the file as that version. The single grade is question 7 with hash 77, answered
    // right at time 500. The memory table is left empty.
    ASSERT_EQ(db.value().exec(R"sql(
      CREATE TABLE banks (id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE) STRICT;
      CREATE TABLE attempts (id INTEGER PRIMARY KEY, bank INTEGER NOT NULL REFERENCES banks(id),
        number INTEGER NOT NULL, record_hash INTEGER NOT NULL,
        marks INTEGER NOT NULL CHECK (marks BETWEEN 0 AND 15), answer INTEGER NOT NULL,
        correct INTEGER NOT NULL CHECK (correct IN (0, 1)), graded_at INTEGER NOT NULL) STRICT;
      CREATE INDEX attempts_by_bank ON attempts(bank);
      CREATE TABLE latest_results (bank INTEGER NOT NULL REFERENCES banks(id),
        number INTEGER NOT NULL, record_hash INTEGER NOT NULL, attempts INTEGER NOT NULL,
        correct INTEGER NOT NULL CHECK (correct IN (0, 1)), graded_at INTEGER NOT NULL,
        PRIMARY KEY (bank, number, record_hash)) STRICT, WITHOUT ROWID;
      CREATE TABLE memory (bank INTEGER NOT NULL REFERENCES banks(id), number INTEGER NOT NULL,
        record_hash INTEGER NOT NULL, difficulty REAL NOT NULL, stability REAL NOT NULL,
        day INTEGER NOT NULL, first_day INTEGER NOT NULL,
        PRIMARY KEY (bank, number, record_hash)) STRICT, WITHOUT ROWID;
      CREATE INDEX memory_by_first_day ON memory(bank, first_day);
      INSERT INTO banks(path) VALUES ('/banks/vekdata');
      INSERT INTO attempts VALUES (1, 1, 7, 77, 2, 2, 1, 500);
      INSERT INTO latest_results VALUES (1, 7, 77, 1, 1, 500);
      PRAGMA user_version = 1;
    )sql"),
              SQLITE_OK)
        << db.value().error_text();
  }
  {
    // Read only, it stays version 1 and simply has no exams.
    auto reading = HistoryStore::open_for_reading(file());
    // This has to come before the upgrade below, which would leave no version 1 file to read.
    // Opening for reading cannot add the exam tables, so recent_exams must treat their absence as
    // an empty list and not as a failure.
    ASSERT_TRUE(reading && reading.value()) << reading.error();
    auto exams = recent_exams(*reading.value(), kBank, 10);
    ASSERT_TRUE(exams) << exams.error();
    EXPECT_TRUE(exams.value().empty());
  }
  // Opening for writing is what upgrades the file. The old grade must still be there afterwards,
  // and begin_exam then shows that the new tables can be used.
  HistoryStore store = open();
  EXPECT_EQ(store.attempt_count(kBank).value(), 1);
  ASSERT_EQ(store.latest_results(kBank).value().size(), 1u);
  EXPECT_EQ(store.latest_results(kBank).value()[0].number, 7);
  ExamRecord exam = new_exam(1000);
  EXPECT_TRUE(begin_exam(store, kBank, exam).ok());
  EXPECT_EQ(recent_exams(store, kBank, 10).value().size(), 1u);
}

// A hand-edited exam row that the program could not have written is no exam:
// its times and counts would overflow the clock's arithmetic.
struct EditedExam {
  const char* name;
  const char* set;  // the SET clause of an UPDATE of the exam's row
  // googletest finds this when it prints a parameter; without it the struct would be shown as raw
  // bytes, which here are pointers.
  friend void PrintTo(const EditedExam& c, std::ostream* os) { *os << c.name; }
};

// ExamStoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ExamStoreEdited : public ExamStoreTest, public testing::WithParamInterface<EditedExam> {};

TEST_P(ExamStoreEdited, IsIgnoredAsIfThereWereNone) {
  HistoryStore store = open();
  ExamRecord exam = new_exam(1000);
  ASSERT_TRUE(begin_exam(store, kBank, exam).ok());
  const std::string edit = std::string("UPDATE exams SET ") + GetParam().set;
  // The database accepts the edit, so it is the reading that has to turn the row down. Both
  // lookups then succeed with nothing found, and one bad row does not make the history unusable.
  ASSERT_EQ(store.connection().exec(edit.c_str()), SQLITE_OK);
  const auto found = latest_unfinished_exam(store, kBank);
  ASSERT_TRUE(found) << found.error();
  EXPECT_FALSE(found.value());
  EXPECT_TRUE(recent_exams(store, kBank, 10).value().empty());
}

// Each case spoils one column of a row that is otherwise valid, so each check is tested by itself.
// 4294967297 is 2^32 + 1, which would turn into a believable 1 if it were cut to 32 bits before
// being checked. The largest time limit would overflow as soon as seconds were multiplied into
// milliseconds.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExamStoreEdited,
    testing::Values(EditedExam{"TimeLimitAtTheLeast", "time_limit_s = -9223372036854775808"},
                    EditedExam{"TimeLimitAtTheMost", "time_limit_s = 9223372036854775807"},
                    EditedExam{"TimeLimitZero", "time_limit_s = 0"},
                    EditedExam{"TimeUsedNegative", "time_used_ms = -1"},
                    EditedExam{"TimeUsedAtTheMost", "time_used_ms = 9223372036854775807"},
                    EditedExam{"NoQuestions", "questions = 0"},
                    EditedExam{"QuestionsPastAnInt", "questions = 4294967297"},
                    EditedExam{"PassPastAHundred", "pass_percent = 101"},
                    EditedExam{"StartedAtTheMost", "started_at = 9223372036854775807"},
                    EditedExam{"EndedBeforeTime", "ended_at = -9223372036854775808"}),
    vktest::CaseName());

}  // namespace
