/*
 * Keeps exams in the exams table and their questions in exam_questions, tied to a bank by its
 * path. begin_exam writes an exam with its questions, the save functions update it as it goes on,
 * and finish_exam closes it along with its grades; both readers go through read_exams. Writes of
 * several statements call begin() and then hand the open transaction to sqlite::Transaction, so an
 * early return rolls everything back. Time and finish updates match only an exam still unfinished,
 * which keeps a closed one from being changed by them.
 */
#include "history/exam_store.h"

#include <cstdint>
#include <optional>

#include "history/exam_rules.h"
#include "record/bank_format.h"

namespace vkhistory {
namespace {

// Looks the bank's id up from its path, so a statement using this must bind the path as parameter
// 1. For an unknown path it yields NULL, and a comparison with NULL matches no exam.
#define BANK_ID "(SELECT id FROM banks WHERE path = ?1)"

// A bank already stored counts as success and keeps its row, and so the id its exams refer to.
constexpr const char* kInsertBank =
    "INSERT INTO banks(path) VALUES (?1) ON CONFLICT(path) DO NOTHING";
constexpr const char* kAbandon =
    "UPDATE exams SET state = 'abandoned' WHERE bank = " BANK_ID " AND state = 'unfinished'";
constexpr const char* kInsertExam =
    "INSERT INTO exams(bank, started_at, state, seed, questions, pass_percent, time_limit_s, "
    "time_used_ms) VALUES (" BANK_ID ", ?2, 'unfinished', ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kInsertItem =
    "INSERT INTO exam_questions(exam, position, subject, number, record_hash, answer, given, "
    "flagged) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// Parameter 3 left unbound is NULL, which clears an answer stored earlier.
constexpr const char* kSaveItem =
    "UPDATE exam_questions SET given = ?3, flagged = ?4 WHERE exam = ?1 AND position = ?2";
// An exam closed in the meantime matches no row; the statement still succeeds and the final time
// stays as it was.
constexpr const char* kSaveTime =
    "UPDATE exams SET time_used_ms = ?2 WHERE id = ?1 AND state = 'unfinished'";
// The state condition lets one run at most finish an exam. finish_exam reads the number of changed
// rows to learn whether it was this one.
constexpr const char* kFinish =
    "UPDATE exams SET state = 'finished', ended_at = ?2, time_used_ms = ?3 "
    "WHERE id = ?1 AND state = 'unfinished'";
// Ends inside the WHERE clause, so that read_exams can append further conditions, the order and
// the limit.
constexpr const char* kExams =
    "SELECT id, started_at, ended_at, state, seed, questions, pass_percent, time_limit_s, "
    "time_used_ms FROM exams WHERE bank = " BANK_ID;
// The order by position restores the exam order, which the rows themselves do not guarantee.
constexpr const char* kItems =
    "SELECT subject, number, record_hash, answer, given, flagged FROM exam_questions "
    "WHERE exam = ?1 ORDER BY position";
constexpr const char* kHasExams =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'exams'";

#undef BANK_ID

// BEGIN IMMEDIATE on the store's connection: the write lock first, so that
// the exam's rows go in as one unit of work (sqlite::Transaction rolls it
// back unless committed).
bool begin(const HistoryStore& store) {
  // Call this before constructing the sqlite::Transaction that takes over the rollback. With the
  // write lock taken here, a conflict with another writer shows before any row has changed.
  return store.connection().exec("BEGIN IMMEDIATE") == SQLITE_OK;
}

// Runs one statement with its parameters bound by `bind`; true when done.
template <typename Bind>
bool run_once(const HistoryStore& store, const char* sql, Bind bind) {
  Result<sqlite::Statement> statement = store.connection().prepare(sql);
  if (!statement) return false;
  sqlite::Use use(statement.value());
  bind(use);
  // Fits statements that return no rows, since SQLITE_ROW counts as failure. An UPDATE that
  // matches nothing still ends in SQLITE_DONE and gives true.
  return use.step() == SQLITE_DONE;
}

// An unknown name reads as unfinished. The query in latest_unfinished_exam compares the stored
// text itself, so such a row is not offered for resuming.
ExamState state_from(const std::string& name) {
  if (name == "finished") return ExamState::finished;
  if (name == "abandoned") return ExamState::abandoned;
  return ExamState::unfinished;
}

Result<bool> has_exam_tables(const HistoryStore& store) {
  Result<sqlite::Statement> statement = store.connection().prepare(kHasExams);
  if (!statement) return store.failure("cannot read the exams");
  sqlite::Use use(statement.value());
  // count(*) yields one row even when the table does not exist, so getting no row is an error and
  // not a "no".
  if (use.step() != SQLITE_ROW) return store.failure("cannot read the exams");
  return use.int64_at(0) != 0;
}

// The exam's questions, by kItems prepared once for all the exams read.
Result<std::vector<ExamItem>> read_items(const HistoryStore& store,
                                         const sqlite::Statement& items_query, int64_t exam) {
  std::vector<ExamItem> items;
  sqlite::Use use(items_query);
  use.bind(1, exam);
  int rc = SQLITE_OK;
  while ((rc = use.step()) == SQLITE_ROW) {
    ExamItem item;
    item.subject = static_cast<int16_t>(use.int64_at(0));
    item.number = static_cast<int16_t>(use.int64_at(1));
    // SQLite integers are signed 64-bit. begin_exam casts the hash to int64_t and this cast
    // restores the same bits, so a hash with its top bit set shows as negative in the database but
    // compares equal here.
    item.record_hash = static_cast<uint64_t>(use.int64_at(2));
    item.answer = static_cast<int16_t>(use.int64_at(3));
    // NULL means not answered and leaves given empty; any stored number, zero included, counts as
    // an answer.
    if (!use.is_null(4)) item.given = marks_from(use.int64_at(4));
    item.flagged = use.int64_at(5) != 0;
    items.push_back(item);
  }
  // The loop stops at the first code other than SQLITE_ROW. Without this check a read error
  // halfway would pass for a shorter exam.
  if (rc != SQLITE_DONE) return store.failure("cannot read the exam");
  return items;
}

// An exam row within what the program writes. A hand-edited one past it is
// no exam at all: its times would overflow the clock's arithmetic, and its
// counts would not survive the narrowing to an int.
bool is_exam_row(int64_t started, std::optional<int64_t> ended, int64_t questions,
                 int64_t pass_percent, std::optional<int64_t> time_limit_s, int64_t time_used_ms) {
  constexpr int64_t kLatestTime = 253402300799;  // the last second of the year 9999
  const auto within = [](int64_t value, int64_t least, int64_t most) {
    return value >= least && value <= most;
  };
  // An absent end time or time limit is valid. The last bound is scaled by 1000 because
  // time_used_ms counts milliseconds while the other times are in seconds.
  return within(started, 0, kLatestTime) && (!ended || within(*ended, 0, kLatestTime)) &&
         within(questions, 1, kHighestQuestion) && within(pass_percent, 1, 100) &&
         (!time_limit_s || within(*time_limit_s, 1, kLongestExamSeconds)) &&
         within(time_used_ms, 0, kLatestTime * 1000);
}

// The bank's exams matching `where` (an SQL condition), newest first; a row
// the program could not have written is left out.
Result<std::vector<ExamRecord>> read_exams(const HistoryStore& store, const std::string& bank,
                                           const std::string& where, int limit) {
  const Result<bool> tables = has_exam_tables(store);
  if (!tables) return Error{tables.error()};
  std::vector<ExamRecord> exams;
  if (!tables.value()) return exams;  // a history from before the exams
  // where becomes part of the SQL text, so callers pass fixed conditions; the bank's path is bound
  // as a parameter instead. Newest means the highest id, not the latest started_at, so a clock set
  // back does not change the order.
  const std::string sql =
      std::string(kExams) + where + " ORDER BY id DESC LIMIT " + std::to_string(limit);
  Result<sqlite::Statement> statement = store.connection().prepare(sql);
  if (!statement) return store.failure("cannot read the exams");
  {
    // The block ends this use of the exams query before the questions are read.
    sqlite::Use use(statement.value());
    use.bind(1, bank);
    int rc = SQLITE_OK;
    while ((rc = use.step()) == SQLITE_ROW) {
      ExamRecord e;
      e.id = use.int64_at(0);
      e.started = use.int64_at(1);
      if (!use.is_null(2)) e.ended = use.int64_at(2);
      e.state = state_from(use.text_at(3));
      e.settings.seed = static_cast<uint64_t>(use.int64_at(4));
      const int64_t questions = use.int64_at(5);
      const int64_t pass_percent = use.int64_at(6);
      if (!use.is_null(7)) e.settings.time_limit_s = use.int64_at(7);
      e.time_used_ms = use.int64_at(8);
      // Checked while the counts are still 64-bit: after narrowing, 4,294,967,321 questions would
      // look like 25.
      if (!is_exam_row(e.started, e.ended, questions, pass_percent, e.settings.time_limit_s,
                       e.time_used_ms))
        continue;
      e.settings.questions = static_cast<int>(questions);
      e.settings.pass_percent = static_cast<int>(pass_percent);
      exams.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) return store.failure("cannot read the exams");
  }
  if (exams.empty()) return exams;
  // Prepared once and shared by all exams; read_items binds a different exam id each time.
  Result<sqlite::Statement> items_query = store.connection().prepare(kItems);
  if (!items_query) return store.failure("cannot read the exam");
  for (ExamRecord& e : exams) {
    Result<std::vector<ExamItem>> items = read_items(store, items_query.value(), e.id);
    if (!items) return Error{items.error()};
    e.items = std::move(items.value());
  }
  return exams;
}

}  // namespace

Result<void> begin_exam(HistoryStore& store, const std::string& bank, ExamRecord& exam) {
  if (!begin(store)) return store.failure("cannot begin the exam");
  sqlite::Transaction work(store.connection());
  // The order matters: the bank row must exist before kInsertExam looks up its id, and the older
  // exams must be abandoned before the new one goes in, or it would be abandoned too. && stops at
  // the first failure.
  const bool stored = run_once(store, kInsertBank, [&](sqlite::Use& u) { u.bind(1, bank); }) &&
                      run_once(store, kAbandon, [&](sqlite::Use& u) { u.bind(1, bank); }) &&
                      run_once(store, kInsertExam, [&](sqlite::Use& u) {
                        u.bind(1, bank)
                            .bind(2, exam.started)
                            .bind(3, static_cast<int64_t>(exam.settings.seed))
                            .bind(4, int64_t{exam.settings.questions})
                            .bind(5, int64_t{exam.settings.pass_percent})
                            .bind(7, exam.time_used_ms);
                        // Without a limit parameter 6 stays unbound, which SQLite stores as NULL:
                        // untimed.
                        if (exam.settings.time_limit_s) u.bind(6, *exam.settings.time_limit_s);
                      });
  if (!stored) return store.failure("cannot begin the exam");
  // Must be read before the questions are inserted, since each of those inserts changes the last
  // rowid. The id is good only if the whole call succeeds, because a later failure rolls the row
  // back.
  exam.id = sqlite3_last_insert_rowid(store.connection().get());
  Result<sqlite::Statement> insert = store.connection().prepare(kInsertItem);
  if (!insert) return store.failure("cannot begin the exam");
  // Positions count from 0 in the order of exam.items. save_exam_item finds a question by this
  // same position.
  for (std::size_t i = 0; i < exam.items.size(); ++i) {
    const ExamItem& item = exam.items[i];
    sqlite::Use use(insert.value());
    use.bind(1, exam.id)
        .bind(2, static_cast<int64_t>(i))
        .bind(3, int64_t{item.subject})
        .bind(4, int64_t{item.number})
        .bind(5, static_cast<int64_t>(item.record_hash))
        .bind(6, int64_t{item.answer})
        .bind(8, int64_t{item.flagged});
    if (item.given) use.bind(7, marks_bits(*item.given));
    if (use.step() != SQLITE_DONE) return store.failure("cannot begin the exam");
  }
  if (work.commit() != SQLITE_OK) return store.failure("cannot begin the exam");
  return {};
}

Result<void> save_exam_item(HistoryStore& store, int64_t exam, int position, const ExamItem& item,
                            int64_t time_used_ms) {
  if (!begin(store)) return store.failure("cannot record the answer");
  sqlite::Transaction work(store.connection());
  // Answer, flag and time go in together, so a resumed exam does not show an answer without the
  // time spent on it.
  const bool stored =
      run_once(store, kSaveItem,
               [&](sqlite::Use& u) {
                 u.bind(1, exam).bind(2, int64_t{position}).bind(4, int64_t{item.flagged});
                 if (item.given) u.bind(3, marks_bits(*item.given));
               }) &&
      run_once(store, kSaveTime, [&](sqlite::Use& u) { u.bind(1, exam).bind(2, time_used_ms); });
  // The commit is tried only when both updates went through; otherwise work rolls back on return.
  if (!stored || work.commit() != SQLITE_OK) return store.failure("cannot record the answer");
  return {};
}

Result<void> save_exam_time(HistoryStore& store, int64_t exam, int64_t time_used_ms) {
  // A single statement is its own transaction in SQLite, so begin() is not needed.
  if (!run_once(store, kSaveTime, [&](sqlite::Use& u) { u.bind(1, exam).bind(2, time_used_ms); }))
    return store.failure("cannot record the time");
  return {};
}

Result<void> finish_exam(HistoryStore& store, int64_t exam, int64_t ended, int64_t time_used_ms,
                         const std::vector<ExamGrade>& grades) {
  if (!begin(store)) return store.failure("cannot finish the exam");
  sqlite::Transaction work(store.connection());
  // Runs before the grades because it also decides whether they may be recorded: when it changes
  // no row, the function returns success without touching them.
  if (!run_once(store, kFinish,
                [&](sqlite::Use& u) { u.bind(1, exam).bind(2, ended).bind(3, time_used_ms); })) {
    return store.failure("cannot finish the exam");
  }
  // Already finished elsewhere: its grades were counted then.
  if (sqlite3_changes(store.connection().get()) == 0) return {};
  for (const ExamGrade& grade : grades) {
    // Runs inside the transaction opened above, so one failing grade also undoes the finished
    // state, and the exam can be finished again later.
    if (Result<void> recorded = store.record_attempt(grade.attempt, grade.memory); !recorded) {
      return recorded;
    }
  }
  if (work.commit() != SQLITE_OK) return store.failure("cannot finish the exam");
  return {};
}

Result<std::optional<ExamRecord>> latest_unfinished_exam(const HistoryStore& store,
                                                         const std::string& bank) {
  // The condition starts with a space and AND because it is appended to the WHERE clause of
  // kExams.
  Result<std::vector<ExamRecord>> exams = read_exams(store, bank, " AND state = 'unfinished'", 1);
  if (!exams) return Error{exams.error()};
  if (exams.value().empty()) return std::optional<ExamRecord>();
  return std::optional<ExamRecord>(std::move(exams.value().front()));
}

Result<std::vector<ExamRecord>> recent_exams(const HistoryStore& store, const std::string& bank,
                                             int limit) {
  // No extra condition: unfinished and abandoned exams are listed along with finished ones.
  return read_exams(store, bank, "", limit);
}

}  // namespace vkhistory
