#include "history/schema.h"

namespace vkhistory {
namespace {

// Version 1. Banks by canonical path; the other tables refer to them by id.
// Record hashes are stored as their 64 bits in a signed integer. attempts is
// the log of every grade (marks: choice i + 1 in bit i); latest_results sums
// it up per question content, kept in step by every grade, so start-up reads
// one row per question however long the history.
constexpr const char* kVersion1Tables = R"sql(
CREATE TABLE banks (
  id INTEGER PRIMARY KEY,
  path TEXT NOT NULL UNIQUE
) STRICT;
CREATE TABLE attempts (
  id INTEGER PRIMARY KEY,
  bank INTEGER NOT NULL REFERENCES banks(id),
  number INTEGER NOT NULL,
  record_hash INTEGER NOT NULL,
  marks INTEGER NOT NULL CHECK (marks BETWEEN 0 AND 15),
  answer INTEGER NOT NULL,
  correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
  graded_at INTEGER NOT NULL
) STRICT;
CREATE INDEX attempts_by_bank ON attempts(bank);
CREATE TABLE latest_results (
  bank INTEGER NOT NULL REFERENCES banks(id),
  number INTEGER NOT NULL,
  record_hash INTEGER NOT NULL,
  attempts INTEGER NOT NULL,
  correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
  graded_at INTEGER NOT NULL,
  PRIMARY KEY (bank, number, record_hash)
) STRICT, WITHOUT ROWID;
CREATE TABLE memory (
  bank INTEGER NOT NULL REFERENCES banks(id),
  number INTEGER NOT NULL,
  record_hash INTEGER NOT NULL,
  difficulty REAL NOT NULL,
  stability REAL NOT NULL,
  day INTEGER NOT NULL,
  first_day INTEGER NOT NULL,
  PRIMARY KEY (bank, number, record_hash)
) STRICT, WITHOUT ROWID;
CREATE INDEX memory_by_first_day ON memory(bank, first_day);
)sql";

// Version 2 adds the practice exams: one row per exam (state 'unfinished'
// until it ends, 'abandoned' when a new one was started instead), and its
// questions in exam order with the answer given (marks as in attempts, NULL
// while unanswered) and the flag.
static_assert(kSchemaVersion == 2, "the tables below are version 2");
constexpr const char* kVersion2Tables = R"sql(
CREATE TABLE exams (
  id INTEGER PRIMARY KEY,
  bank INTEGER NOT NULL REFERENCES banks(id),
  started_at INTEGER NOT NULL,
  ended_at INTEGER,
  state TEXT NOT NULL CHECK (state IN ('unfinished', 'finished', 'abandoned')),
  seed INTEGER NOT NULL,
  questions INTEGER NOT NULL,
  pass_percent INTEGER NOT NULL,
  time_limit_s INTEGER,
  time_used_ms INTEGER NOT NULL
) STRICT;
CREATE INDEX exams_by_bank ON exams(bank, id);
CREATE TABLE exam_questions (
  exam INTEGER NOT NULL REFERENCES exams(id),
  position INTEGER NOT NULL,
  subject INTEGER NOT NULL,
  number INTEGER NOT NULL,
  record_hash INTEGER NOT NULL,
  answer INTEGER NOT NULL,
  given INTEGER CHECK (given BETWEEN 0 AND 15),
  flagged INTEGER NOT NULL CHECK (flagged IN (0, 1)),
  PRIMARY KEY (exam, position)
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 2;
)sql";

}  // namespace

Result<int> read_schema_version(const sqlite::Connection& db) {
  // One statement, so one snapshot: another program creating the tables
  // cannot slip in between the version and the table count.
  Result<sqlite::Statement> statement = db.prepare(
      "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM "
      "sqlite_schema)");
  if (!statement) return Error{statement.error()};
  sqlite::Use use(statement.value());
  if (use.step() != SQLITE_ROW) return Error{db.error_text()};
  const int64_t version = use.int64_at(0);
  const int64_t objects = use.int64_at(1);
  if (version > kSchemaVersion) {
    return Error{"written by a newer vekstudy (history version " + std::to_string(version) +
                 ", this one knows up to " + std::to_string(kSchemaVersion) + ")"};
  }
  if (version < 0) return Error{"not a vekstudy history (version " + std::to_string(version) + ")"};
  if (version == 0 && objects != 0) {
    return Error{"not a vekstudy history (a database of something else)"};
  }
  return static_cast<int>(version);
}

Result<void> create_schema(const sqlite::Connection& db) {
  // IMMEDIATE: the write lock is taken (waiting out the busy timeout) before
  // looking again, so two first starts cannot both create the tables.
  if (db.exec("BEGIN IMMEDIATE") != SQLITE_OK) return Error{db.error_text()};
  sqlite::Transaction transaction(db);
  const Result<int> version = read_schema_version(db);
  if (!version) return Error{version.error()};
  if (version.value() == 0 && db.exec(kVersion1Tables) != SQLITE_OK) return Error{db.error_text()};
  if (version.value() < kSchemaVersion && db.exec(kVersion2Tables) != SQLITE_OK) {
    return Error{db.error_text()};
  }
  if (transaction.commit() != SQLITE_OK) return Error{db.error_text()};
  return {};
}

}  // namespace vkhistory
