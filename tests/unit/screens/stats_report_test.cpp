// --stats as the command makes it: the report of the fixture history, in
// text and JSON, and what it does with a history or bank it cannot read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "history/bank_identity.h"
#include "history/bank_questions.h"
#include "history/progress_report.h"
#include "history/progress_text.h"
#include "history/record_hash.h"
#include "history/store.h"
#include "record/bank_format.h"
#include "screens/stats_command.h"
#include "support/bank_builder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using vktest::FixtureQuestion;

// Central European time, with summer time: +02:00 in May. A POSIX rule, so
// no time zone database is needed.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// Switches the C library's local time to `tz` for as long as the object lives. The fixture holds
// one, so the dates the report prints do not depend on the machine's own zone.
class ScopedTimeZone {
 public:
  // env_ is initialised before the body runs, so tzset() already reads the new TZ.
  explicit ScopedTimeZone(const char* tz) : env_("TZ", tz) { tzset(); }
  ~ScopedTimeZone() { tzset(); }  // env_ puts TZ back after this

 private:
  vktest::ScopedEnv env_;
};

// A moment of May 2024 (or April) on the local clock, +02:00.
int64_t local(year_month_day date, int hour, int minute) {
  // Takes the two hours off to get UTC, then divides the time since 1970 by one second to get a
  // plain count. 18:45 on 05-19 becomes 16:45 UTC. An hour below 2 goes negative and falls on the
  // day before, as it should. Dates outside summer time would come out an hour off.
  return (sys_days{date} + hours{hour - 2} + minutes{minute}).time_since_epoch() / seconds{1};
}
int32_t day_of(year_month_day date) {
  // The calendar date as days since 1970-01-01, with no zone applied: 2024-05-20 gives 19863.
  return static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
}

// Every due day in the expected reports is judged from this date, so moving it changes the Due and
// Recall figures.
const year_month_day kToday = 2024y / 5 / 20;

// The bank: five CORE questions (4 edited since it was graded), two of
// TYPE I, one of TYPE II, none of TYPE III, and one of no subject.
FixtureQuestion question(int number, int16_t subject, std::string text = "What is it?") {
  FixtureQuestion q;
  q.number = number;
  q.subject = subject;
  q.text = std::move(text);
  return q;
}
// Subject 9 is none of the four the report lists, so question 30 is in the bank but not in the
// totals: 5 + 2 + 1 = 8 questions, not 9.
const std::vector<FixtureQuestion> kBank = {
    question(1, 1),  question(2, 1),  question(3, 1),  question(4, 1, "Edited since"),
    question(5, 1),  question(10, 2), question(11, 2), question(20, 3),
    question(30, 9),
};

// Hashes the record as the bank stores it, so a question with the same number but another text
// gets another hash. That is how a grade made before an edit is told from one made after it.
uint64_t hash_of(const FixtureQuestion& q) {
  return vkhistory::record_hash(vktest::record_bytes(q));
}
// The reference points into kBank and stays valid for the whole run. A number that is not in the
// bank throws, so a slip in a test's numbers fails at once.
const FixtureQuestion& bank_question(int number) {
  for (const FixtureQuestion& q : kBank)
    if (q.number == number) return q;
  throw std::out_of_range("no such fixture question");
}

// Gives each test a directory of its own with a freshly written bank in it. No history exists
// until the test calls write_history() or makes the file itself.
class ProgressReportTest : public testing::Test {
 protected:
  ProgressReportTest() {
    vktest::write_bank(bank(), kBank);
    // The name the grades are stored under, and also the one the report prints for the bank.
    identity_ = vkhistory::bank_identity(bank());
  }

  fs::path bank() const { return dir_.path() / "vekdata"; }
  // In a folder of its own, which the constructor does not make, so that a test can see whether a
  // report created it.
  fs::path history() const { return dir_.path() / "state" / "history.sqlite3"; }

  // One grade of question `number`, leaving the memory state given
  // (stability in days, graded that day), at a time on the local clock.
  void grade(vkhistory::HistoryStore& store, int number, bool right, double stability,
             year_month_day date, int hour, int minute, std::optional<uint64_t> hash = std::nullopt,
             const std::string* other_bank = nullptr) {
    // `right` decides only which choice is marked, the first or the second; the result the report
    // shows follows from the marks.
    const vkhistory::Marks marks = {right, !right, false, false};
    // `hash` and `other_bank` replace the defaults for grades that must not count. value_or()
    // evaluates its argument even when `hash` is given, so `number` has to be in kBank in every
    // case.
    const vkhistory::Attempt attempt{other_bank ? *other_bank : identity_,
                                     static_cast<int16_t>(number),
                                     hash.value_or(hash_of(bank_question(number))),
                                     marks,
                                     1,
                                     local(date, hour, minute)};
    // A failed assertion leaves only this helper. The failure is recorded, but write_history()
    // goes on with its next grade.
    ASSERT_TRUE(
        store.record_attempt(attempt, vkhistory::MemoryState{5.0, stability, day_of(date)}));
  }

  // The fixture history. Due days at retention 0.9 (the interval is the
  // stability, at least a day) and what each grade shows.
  void write_history() {
    // The store is local to this function and is gone when it returns, so the report opens the
    // finished file by itself.
    auto opened = vkhistory::HistoryStore::open(history());
    ASSERT_TRUE(opened) << opened.error();
    vkhistory::HistoryStore& store = opened.value();
    grade(store, 1, true, 10, 2024y / 5 / 5, 9, 0);  // due 05-15: overdue
    grade(store, 2, false, 1, 2024y / 5 / 17, 10, 0);
    grade(store, 2, true, 12, 2024y / 5 / 18, 8, 30);  // right at last; due 05-30
    grade(store, 3, true, 30, 2024y / 5 / 19, 18, 40);
    grade(store, 3, false, 3, 2024y / 5 / 19, 18, 45);  // wrong at last; due 05-22
    // Question 4 as it was before its edit: no longer counts.
    grade(store, 4, true, 5, 2024y / 5 / 19, 23, 0, hash_of(question(4, 1)));
    grade(store, 10, false, 0.5, 2024y / 5 / 19, 21, 15);  // due 05-20: today
    grade(store, 20, true, 40, 2024y / 4 / 28, 9, 5);      // due 06-07
    grade(store, 30, true, 2, 2024y / 5 / 19, 23, 30);     // no subject: left out
    // The same question in another bank is another question.
    const std::string other = "/elsewhere/vekdata";
    // At 23:50 this is the latest grade of all; those of questions 4 (23:00) and 30 (23:30) are
    // also later than the 21:15 expected for all subjects. If one of the three were counted by
    // mistake, Last studied would show it as well as the counts.
    grade(store, 5, true, 2, 2024y / 5 / 19, 23, 50, std::nullopt, &other);
  }

  StatsOutcome run(bool json, bool blocks = false, double retention = 0.9) const {
    StatsRequest request;
    request.bank = bank();
    request.history = history();
    request.json = json;
    request.retention = retention;
    // Noon local time is 10:00 UTC, so the date is kToday on either clock.
    request.clock = [] { return static_cast<std::time_t>(local(kToday, 12, 0)); };
    request.block_characters = blocks;
    return run_stats(request);
  }

  ScopedTimeZone zone_{kZone};
  vktest::ScopedTempDir dir_;
  std::string identity_;
};

// CORE, traced: questions 1, 2 and 3 count as attempted, 1 and 2 as right, 3 as to review.
// Question 4's grade has an old hash and question 5's is in another bank, so two were never
// graded. Question 1, overdue since 05-15, is due today and also within 7 days, where question 3
// (05-22) joins it; question 2 (05-30) is too late. The bar has 60 cells: 2/5 right is 24, 1/5
// attempted 12, 2/5 unseen 24. For all subjects 3/8 would be 22.5 cells, and the bar keeps its
// width with 22 and 23.
TEST_F(ProgressReportTest, TableOfTheFixtureHistory) {
  write_history();
  const StatsOutcome outcome = run(false);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "Study progress in " + identity_ +
                " on 2024-05-20\n"
                "\n"
                "Subject            Questions Attempted Right To review Last studied\n"
                "CORE                       5         3     2         1 2024-05-19 18:45\n"
                "TYPE I QUESTIONS           2         1     0         1 2024-05-19 21:15\n"
                "TYPE II QUESTIONS          1         1     1         0 2024-04-28 09:05\n"
                "TYPE III QUESTIONS         0         0     0         0 never\n"
                "All subjects               8         5     3         2 2024-05-19 21:15\n"
                "\n"
                "Subject            Due today Due in 7 days Never graded Recall today\n"
                "CORE                       1             2            2          93%\n"
                "TYPE I QUESTIONS           1             1            1          85%\n"
                "TYPE II QUESTIONS          0             0            0          94%\n"
                "TYPE III QUESTIONS         0             0            0            -\n"
                "All subjects               2             3            3          92%\n"
                "Due at a desired retention of 90%; recall today is the mean chance of recall\n"
                "of the graded questions.\n"
                "\n"
                "Subject            # right  = attempted  . unseen\n"
                "CORE               "
                "########################============........................\n"
                "TYPE I QUESTIONS   "
                "==============================..............................\n"
                "TYPE II QUESTIONS  "
                "############################################################\n"
                "TYPE III QUESTIONS no questions\n"
                "All subjects       "
                "######################===============.......................\n");
}

// Block characters take three bytes each: the lines hold them whole.
TEST_F(ProgressReportTest, TableWithBlockCharacters) {
  write_history();
  const StatsOutcome outcome = run(false, true);
  std::string core_bar = "CORE               ";
  // The same 24, 12 and 24 cells as in the plain table. Counted in bytes the bar would be 180
  // long, so a width taken from bytes would cut it short.
  for (int i = 0; i < 24; ++i) core_bar += "\u2588";
  for (int i = 0; i < 12; ++i) core_bar += "\u2592";
  for (int i = 0; i < 24; ++i) core_bar += "\u2591";
  EXPECT_NE(outcome.out.find("\n" + core_bar + "\n"), std::string::npos) << outcome.out;
  EXPECT_NE(
      outcome.out.find("\nSubject            \u2588 right  \u2592 attempted  \u2591 unseen\n"),
      std::string::npos)
      << outcome.out;
  // Searches the whole output, the bank's path in the heading included, so the path must hold
  // neither character.
  EXPECT_EQ(outcome.out.find_first_of("#="), std::string::npos) << outcome.out;
}

TEST_F(ProgressReportTest, JsonOfTheFixtureHistory) {
  write_history();
  const StatsOutcome outcome = run(true);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
  // One entry of "subjects". `rest` has to end in a newline, as the closing brace follows it
  // directly; the commas between entries are added where the entries are joined.
  const auto subject = [](int n, const char* name, const std::string& rest) {
    return "    {\n      \"subject\": " + std::to_string(n) + ",\n      \"name\": \"" + name +
           "\",\n" + rest + "    }";
  };
  // The table shows 93% for this 93.5: the mean is about 93.47, and each format rounds it for
  // itself.
  const std::string core =
      "      \"questions\": 5,\n      \"attempted\": 3,\n      \"right\": 2,\n"
      "      \"to_review\": 1,\n      \"unseen\": 2,\n"
      "      \"last_studied\": \"2024-05-19T18:45:00+02:00\",\n"
      "      \"due_today\": 1,\n      \"due_within_7_days\": 2,\n      \"never_graded\": 2,\n"
      "      \"mean_retrievability_percent\": 93.5\n";
  const std::string type1 =
      "      \"questions\": 2,\n      \"attempted\": 1,\n      \"right\": 0,\n"
      "      \"to_review\": 1,\n      \"unseen\": 1,\n"
      "      \"last_studied\": \"2024-05-19T21:15:00+02:00\",\n"
      "      \"due_today\": 1,\n      \"due_within_7_days\": 1,\n      \"never_graded\": 1,\n"
      "      \"mean_retrievability_percent\": 84.6\n";
  const std::string type2 =
      "      \"questions\": 1,\n      \"attempted\": 1,\n      \"right\": 1,\n"
      "      \"to_review\": 0,\n      \"unseen\": 0,\n"
      "      \"last_studied\": \"2024-04-28T09:05:00+02:00\",\n"
      "      \"due_today\": 0,\n      \"due_within_7_days\": 0,\n      \"never_graded\": 0,\n"
      "      \"mean_retrievability_percent\": 93.6\n";
  // With no questions there is no time and no mean, so both are null where the table prints
  // "never" and "-". The counts stay 0.
  const std::string empty =
      "      \"questions\": 0,\n      \"attempted\": 0,\n      \"right\": 0,\n"
      "      \"to_review\": 0,\n      \"unseen\": 0,\n      \"last_studied\": null,\n"
      "      \"due_today\": 0,\n      \"due_within_7_days\": 0,\n      \"never_graded\": 0,\n"
      "      \"mean_retrievability_percent\": null\n";
  // The path goes in unescaped, which holds as long as it has no quote, backslash or control
  // character. The total's 91.7 is the mean over the five graded questions, not over the three
  // subjects' means, which would give 90.6.
  const std::string expected =
      "{\n  \"bank\": \"" + identity_ +
      "\",\n  \"today\": \"2024-05-20\",\n  \"retention\": 0.9,\n  \"history_error\": null,\n"
      "  \"subjects\": [\n" +
      subject(1, "CORE", core) + ",\n" + subject(2, "TYPE I QUESTIONS", type1) + ",\n" +
      subject(3, "TYPE II QUESTIONS", type2) + ",\n" + subject(4, "TYPE III QUESTIONS", empty) +
      "\n  ],\n  \"total\": {\n"
      "    \"questions\": 8,\n    \"attempted\": 5,\n    \"right\": 3,\n"
      "    \"to_review\": 2,\n    \"unseen\": 3,\n"
      "    \"last_studied\": \"2024-05-19T21:15:00+02:00\",\n"
      "    \"due_today\": 2,\n    \"due_within_7_days\": 3,\n    \"never_graded\": 3,\n"
      "    \"mean_retrievability_percent\": 91.7\n  },\n  \"exams\": []\n}\n";
  // Compares the whole text, so the order of the keys and the indentation are fixed too.
  EXPECT_EQ(outcome.out, expected);
}

TEST_F(ProgressReportTest, RetentionMovesTheDueDays) {
  write_history();
  vkhistory::HistoryStore store = std::move(vkhistory::HistoryStore::open(history()).value());
  // Reads the same grades each time and varies only the retention, so a change in the counts can
  // come only from the intervals.
  const auto core_due = [&](double retention) {
    const auto questions = vkhistory::read_bank_questions(bank());
    const auto report =
        vkhistory::compute_progress(questions.value(), store.latest_results(identity_).value(),
                                    store.memory(identity_).value(), day_of(kToday), retention);
    return std::make_pair(report.subjects[0].due.due_today,
                          report.subjects[0].due.due_within_7_days);
  };
  // At 0.9 the interval equals the stability: question 1 fell due on 05-15, question 3 does on
  // 05-22, and question 2, on 05-30, lies outside the week.
  EXPECT_EQ(core_due(0.9), std::make_pair(1, 2));
  // Higher retention, shorter intervals: question 3 (05-19, 3 days, now 1)
  // is due today, question 2 (05-18, 12 days, now 3) within the week.
  EXPECT_EQ(core_due(0.97), std::make_pair(2, 3));
  // Lower, longer: question 1 (05-05, 10 days, now 93) is due no more.
  EXPECT_EQ(core_due(0.7), std::make_pair(0, 0));
}

TEST_F(ProgressReportTest, NoHistoryGivesZerosAndCreatesNothing) {
  const StatsOutcome outcome = run(false);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find("CORE                       5         0     0         0 never\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_NE(
      outcome.out.find("CORE                       0             0            5            -\n"),
      std::string::npos)
      << outcome.out;
  EXPECT_NE(
      outcome.out.find(
          "CORE               ............................................................\n"),
      std::string::npos)
      << outcome.out;
  // Not even the folder may appear, let alone the file.
  EXPECT_FALSE(fs::exists(history().parent_path()));
}

// A history that is there but cannot be read: zeros all the same, and a note.
TEST_F(ProgressReportTest, UnreadableHistoryGivesZerosAndANote) {
  fs::create_directories(history().parent_path());
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // report runs. The folder has to exist by then, as a stream does not create one.
  std::ofstream(history()) << "not a database, not even close to one, but long enough to look";
  const StatsOutcome text = run(false);
  EXPECT_EQ(text.status, 0);
  // rfind() from position 0 tests for a prefix; the reason after the path is left open.
  EXPECT_EQ(text.err.rfind("vekstudy: no study history: " + history().string() + ": ", 0), 0u)
      << text.err;
  // The first newline is also the last character. An empty note would slip through here, as npos
  // equals size() - 1 for size 0, but the prefix check above rejects it.
  EXPECT_EQ(text.err.find('\n'), text.err.size() - 1) << "one line: " << text.err;
  EXPECT_NE(text.out.find("All subjects               8         0     0         0 never\n"),
            std::string::npos)
      << text.out;

  const StatsOutcome json = run(true);
  EXPECT_EQ(json.err, text.err);
  // The JSON repeats the reason without the "no study history" prefix of the note.
  EXPECT_NE(json.out.find("\"history_error\": \"" + history().string() + ": "), std::string::npos)
      << json.out;
}

// The report only reads: an empty file stays empty, and a read-only
// history is read like any other.
TEST_F(ProgressReportTest, EmptyHistoryFileGivesZerosAndStaysEmpty) {
  fs::create_directories(history().parent_path());
  std::ofstream{history()};
  const StatsOutcome outcome = run(false);
  // SQLite takes an empty file as an empty database, so unlike the unreadable file this one gives
  // no note.
  EXPECT_EQ(outcome.err, "");
  EXPECT_NE(outcome.out.find("All subjects               8         0     0         0 never\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(fs::file_size(history()), 0u);
  // SQLite keeps its write-ahead log beside the database under this suffix; a log here would mean
  // the report had opened the file for writing.
  EXPECT_FALSE(fs::exists(history().string() + "-wal"));
}

TEST_F(ProgressReportTest, ReadOnlyHistoryIsRead) {
  // Root would write the file all the same.
  vktest::as_unprivileged_user(dir_.path(), [&] {
    // Written inside the callback, so that the file belongs to the same user who then loses the
    // right to write it.
    write_history();
    fs::permissions(history(), fs::perms::owner_read);
    const StatsOutcome outcome = run(false);
    // Given back before the checks, so the file ends up writable whatever they find.
    fs::permissions(history(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(outcome.err, "");
    EXPECT_NE(outcome.out.find("All subjects               8         5     3         2 "),
              std::string::npos)
        << outcome.out;
  });
}

TEST_F(ProgressReportTest, NoFolderForTheHistoryIsANote) {
  // `history` stays unset, which stands for no folder being found. The clock is left at its
  // default too, so no dates are checked here.
  StatsRequest request;
  request.bank = bank();
  const StatsOutcome outcome = run_stats(request);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err,
            "vekstudy: no study history: neither XDG_STATE_HOME nor HOME gives a folder for it\n");
}

TEST_F(ProgressReportTest, BankThatCannotBeReadIsAnError) {
  StatsRequest request;
  request.history = history();
  // One path does not exist and the other is a directory, which Linux can open for reading but not
  // read as a file. The expected text therefore stops at "cannot ", before the part that may
  // differ.
  for (const fs::path& bad : {dir_.path() / "missing", dir_.path()}) {
    request.bank = bad;
    const StatsOutcome outcome = run_stats(request);
    EXPECT_EQ(outcome.status, 1) << bad;
    EXPECT_EQ(outcome.out, "") << bad;
    EXPECT_EQ(outcome.err.rfind("vekstudy: " + bad.string() + ": cannot ", 0), 0u) << outcome.err;
  }
}

// Standard output opened onto the bank (>> vekdata): the report would leave
// the bank with bytes past its records.
TEST_F(ProgressReportTest, TheReportIsNotWrittenIntoTheBank) {
  StatsRequest request;
  request.bank = bank();
  request.history = history();
  // Opened without O_TRUNC, so the bank keeps its records and is still a valid bank when the
  // report is asked for.
  const int onto = ::open(bank().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(onto, 0);
  request.out_fd = onto;
  const StatsOutcome outcome = run_stats(request);
  ::close(onto);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "vekstudy: " + bank().string() +
                             ": standard output is the bank itself; no report written\n");
}

// The report counts a subject's questions exactly as the section count does,
// on a short bank whose last record is cut off.
TEST_F(ProgressReportTest, CountsAsTheSectionCountDoes) {
  std::vector<unsigned char> bytes =
      vktest::bank_bytes({question(3, 2), question(48, 2), question(49, 4), question(50, 2)}, 51);
  bytes.resize(bytes.size() - 1000);  // record 50 no longer lies wholly in the file
  // Replaces the bank the constructor wrote; the stream is closed at the end of the statement,
  // before the file is read back.
  std::ofstream(bank(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  const auto questions = vkhistory::read_bank_questions(bank());
  ASSERT_TRUE(questions) << questions.error();
  // No results, no memory and day 0 will do, as the number of questions depends on none of them.
  const auto report = vkhistory::compute_progress(questions.value(), {}, {}, 0, 0.9);
  std::FILE* stream = std::fopen(bank().c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  tmp_QuestionStructure buffer{};
  // The stream is not rewound between the calls, so each count has to find its own starting place.
  for (int16_t subject = 1; subject <= 4; ++subject) {
    EXPECT_EQ(report.subjects[static_cast<std::size_t>(subject - 1)].questions,
              count_subject_questions(stream, subject, buffer))
        << "subject " << subject;
  }
  std::fclose(stream);
  // Pins the number itself, as two counts could agree and both be wrong: questions 3 and 48 count,
  // the cut-off 50 does not.
  EXPECT_EQ(report.subjects[1].questions, 2);
}

}  // namespace
