#include "history/store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "history/history_path.h"
#include "history/schema.h"

namespace vkhistory {
namespace {

// The bank as an id: every query names the bank by its path.
#define BANK_ID "(SELECT id FROM banks WHERE path = ?1)"

// Run before the other inserts, so that their subselect finds an id. For a path already there it
// changes nothing and still ends in SQLITE_DONE.
constexpr const char* kInsertBank =
    "INSERT INTO banks(path) VALUES (?1) ON CONFLICT(path) DO NOTHING";
// Each grade adds a row and none is replaced, so a question graded twice has two rows here but one
// in latest_results.
constexpr const char* kInsertAttempt =
    "INSERT INTO attempts(bank, number, record_hash, marks, answer, correct, graded_at) "
    "VALUES (" BANK_ID ", ?2, ?3, ?4, ?5, ?6, ?7)";
// The first write of a question's state fixes its first day.
constexpr const char* kUpsertMemory =
    "INSERT INTO memory(bank, number, record_hash, difficulty, stability, day, first_day) "
    "VALUES (" BANK_ID
    ", ?2, ?3, ?4, ?5, ?6, ?6) "
    "ON CONFLICT(bank, number, record_hash) DO UPDATE SET "
    "difficulty = excluded.difficulty, stability = excluded.stability, day = excluded.day";
// In the update, the bare attempts is the stored count and excluded holds the values just offered.
// A third grade of the same content turns a stored 2 into 3 and replaces correct and graded_at
// with its own.
constexpr const char* kUpsertLatest =
    "INSERT INTO latest_results(bank, number, record_hash, attempts, correct, graded_at) "
    "VALUES (" BANK_ID
    ", ?2, ?3, 1, ?4, ?5) "
    "ON CONFLICT(bank, number, record_hash) DO UPDATE SET "
    "attempts = attempts + 1, correct = excluded.correct, graded_at = excluded.graded_at";
// No ORDER BY here: SQLite would compare the hashes as signed numbers, while the lookup needs
// unsigned order, so latest_results() sorts the rows itself.
constexpr const char* kLatest =
    "SELECT number, record_hash, correct, graded_at, attempts FROM latest_results "
    "WHERE bank = " BANK_ID;
constexpr const char* kMemory =
    "SELECT number, record_hash, difficulty, stability, day, first_day FROM memory "
    "WHERE bank = " BANK_ID;
// The latest recorded, whatever the clock said.
constexpr const char* kLastStudied =
    "SELECT graded_at FROM attempts WHERE bank = " BANK_ID " ORDER BY id DESC LIMIT 1";
// For a bank without a row the subselect is NULL, which equals nothing, so the count is 0 and not
// an error.
constexpr const char* kAttemptCount = "SELECT COUNT(*) FROM attempts WHERE bank = " BANK_ID;
constexpr const char* kFirstGraded =
    "SELECT COUNT(*) FROM memory WHERE bank = " BANK_ID " AND first_day = ?2";
// Ordered by id and not by graded_at, so a clock that was set back does not shuffle the attempts.
constexpr const char* kAttempts =
    "SELECT number, record_hash, marks, answer, graded_at FROM attempts WHERE bank = " BANK_ID
    " ORDER BY id";

#undef BANK_ID

// SQLite's integers are signed 64-bit, so a hash with the top bit set is stored as a negative
// number: the hash with all bits set goes in as -1, and hash_from() gives it back unchanged.
int64_t stored(uint64_t hash) {
  return static_cast<int64_t>(hash);
}
uint64_t hash_from(int64_t column) {
  return static_cast<uint64_t>(column);
}

// Creates the missing folders down to `dir`, each private to the user.
Result<void> create_private_directories(const std::filesystem::path& dir) {
  std::error_code ec;
  if (dir.empty() || std::filesystem::is_directory(dir, ec)) return {};
  if (dir.has_parent_path() && dir.parent_path() != dir) {
    if (Result<void> made = create_private_directories(dir.parent_path()); !made) return made;
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return Error{dir.string() + ": cannot create the folder: " + std::strerror(errno)};
  }
  struct stat st {};
  // A link that leads nowhere (a loop, a missing target) is named for what it is.
  if (::stat(dir.c_str(), &st) != 0) return Error{dir.string() + ": " + std::strerror(errno)};
  if (!S_ISDIR(st.st_mode)) return Error{dir.string() + ": not a folder"};
  return {};
}

// The history as it is on disk: absent, a regular file (through any links)
// or a folder (which SQLite names well enough itself), something else (a
// device, a FIFO: SQLite would only call it a "disk I/O error"), or not to
// be looked at (why is in errno).
enum class FileKind { absent, openable, other, unknown };

FileKind file_kind(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    return errno == ENOENT ? FileKind::absent : FileKind::unknown;
  }
  return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode) ? FileKind::openable : FileKind::other;
}

// The nearest folder on the way to `file` that is something else (a file),
// named as the writer names it when it cannot make its folders.
std::optional<std::string> file_as_folder(const std::filesystem::path& file) {
  for (std::filesystem::path dir = file.parent_path(); !dir.empty() && dir != dir.parent_path();
       dir = dir.parent_path()) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) return std::nullopt;
      return dir.string();
    }
  }
  return std::nullopt;
}

std::string journal(const std::filesystem::path& file, const char* suffix) {
  return file.string() + suffix;
}

// WAL's two journal files beside the database, when there.
constexpr const char* kJournals[] = {"-wal", "-shm"};

// A journal file left by another user (or made read-only) that this one
// cannot write: SQLite would call the whole database read-only.
std::optional<std::string> unwritable_journal(const std::filesystem::path& file) {
  for (const char* suffix : kJournals) {
    const std::string name = journal(file, suffix);
    if (::access(name.c_str(), F_OK) == 0 && ::access(name.c_str(), W_OK) != 0) return name;
  }
  return std::nullopt;
}

// WAL lets readers and a writer go on side by side; NORMAL syncs the log at
// checkpoints only, so a grade costs no fsync, and a power cut can lose the
// latest grades but never damages the file.
Result<void> configure(const sqlite::Connection& db) {
  // Turning WAL on needs the file to itself for a moment and reports a busy
  // file at once instead of waiting: only while another program is creating
  // it. Wait that out as the busy timeout would.
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(HistoryStore::kBusyTimeoutMs);
  int rc = SQLITE_OK;
  while ((rc = db.exec("PRAGMA journal_mode = WAL")) != SQLITE_OK) {
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= give_up) {
      return Error{db.error_text()};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (const char* pragma : {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
    if (db.exec(pragma) != SQLITE_OK) return Error{db.error_text()};
  }
  return {};
}

// A memory row as the model made it; anything else is no state at all.
bool is_model_row(const MemoryState& state, int64_t day, int64_t first_day) {
  return is_model_day(day) && is_model_day(first_day) && is_model_state(state);
}

// In number, then unsigned hash order: the order find_question_entry searches
// in.
constexpr auto by_question = [](const auto& a, const auto& b) {
  // The hashes are unsigned again by now, so one stored as -1 sorts last for its number, where SQL
  // would have put it first.
  return std::tie(a.number, a.record_hash) < std::tie(b.number, b.record_hash);
};

}  // namespace

// All four marks have to agree with the answer: for answer 2, marking only choice 2 is right, and
// marking 2 and 3 is wrong. Without the range check, an answer of 0 with nothing marked would pass
// the loop and count as right.
bool is_right(const Marks& marks, int16_t answer) {
  if (answer < 1 || answer > static_cast<int16_t>(marks.size())) return false;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] != (static_cast<int16_t>(i + 1) == answer)) return false;
  }
  return true;
}

// The list must be in by_question order, as the search is binary. The pointer leads into `results`
// and lasts only as long as that vector stays unchanged.
const LatestResult* find_latest(const std::vector<LatestResult>& results, int16_t number,
                                uint64_t record_hash) {
  return find_question_entry(results, number, record_hash);
}

HistoryStore::HistoryStore(std::filesystem::path file, sqlite::Connection db, Statements statements)
    : file_(std::move(file)), db_(std::move(db)), statements_(std::move(statements)) {}

Result<HistoryStore> HistoryStore::open_default() {
  const std::optional<std::filesystem::path> file = history_path();
  if (!file) return Error{"neither XDG_STATE_HOME nor HOME gives a folder for it"};
  return open(*file);
}

Result<HistoryStore> HistoryStore::open(const std::filesystem::path& file) {
  const auto fail = [&file](const std::string& why) { return Error{file.string() + ": " + why}; };
  if (Result<void> made = create_private_directories(file.parent_path()); !made) {
    return Error{made.error()};
  }
  if (file_kind(file) == FileKind::other) return fail("not a regular file");
  if (auto name = unwritable_journal(file)) return Error{*name + " is not writable"};

  Result<sqlite::Connection> opened =
      sqlite::Connection::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kBusyTimeoutMs);
  if (!opened) return fail(opened.error());
  sqlite::Connection& db = opened.value();
  if (sqlite3_db_readonly(db.get(), "main") == 1) return fail("the file is read-only");

  // Looked at before anything is written, so a file we must not change stays as it was.
  const Result<int> version = read_schema_version(db);
  if (!version) return fail(version.error());
  if (Result<void> configured = configure(db); !configured) return fail(configured.error());
  if (version.value() < kSchemaVersion) {
    if (Result<void> created = create_schema(db); !created) return fail(created.error());
  }
  return prepared(file, std::move(db));
}

Result<std::optional<HistoryStore>> HistoryStore::open_for_reading(
    const std::filesystem::path& file) {
  const auto fail = [&file](const std::string& why) { return Error{file.string() + ": " + why}; };
  switch (file_kind(file)) {
    case FileKind::absent:
      return std::optional<HistoryStore>();
    case FileKind::other:
      return fail("not a regular file");
    case FileKind::unknown: {
      const int why = errno;
      if (why == ENOTDIR) {
        if (auto folder = file_as_folder(file)) return Error{*folder + ": not a folder"};
      }
      return fail(std::strerror(why));
    }
    case FileKind::openable:
      break;
  }
  Result<sqlite::Connection> opened = open_reader(file);
  if (!opened) return fail(opened.error());
  const Result<int> version = read_schema_version(opened.value());
  if (!version) return fail(version.error());
  if (version.value() == 0) return std::optional<HistoryStore>();
  Result<HistoryStore> store = prepared(file, std::move(opened.value()));
  if (!store) return Error{store.error()};
  return std::optional<HistoryStore>(std::move(store.value()));
}

Result<sqlite::Connection> HistoryStore::open_reader(const std::filesystem::path& file) {
  const bool journal_there = ::access(journal(file, "-wal").c_str(), F_OK) == 0;
  const std::string folder =
      file.has_parent_path() ? file.parent_path().string() : std::string(".");
  if (::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0 &&
      !unwritable_journal(file)) {
    // A reader that could write takes part in WAL as a writer would: the
    // last one to close removes the journal files, so none is left behind.
    Result<sqlite::Connection> opened =
        sqlite::Connection::open(file, SQLITE_OPEN_READWRITE, kBusyTimeoutMs);
    if (opened && opened.value().exec("PRAGMA query_only = ON") != SQLITE_OK) {
      return Error{opened.value().error_text()};
    }
    return opened;
  }
  // Read-only, a connection would make journal files it cannot remove again,
  // owned by this user. With a journal there (another program has the
  // history open, or left it so), the journal has the latest grades and is
  // read as it is. Without one, everything is in the file itself, and
  // nothing is written to it while no program has it open: it is read as
  // unchanging, which needs no journal at all.
  const char* query = journal_there ? "mode=ro" : "mode=ro&immutable=1";
  return sqlite::Connection::open_uri(sqlite::file_uri(file, query),
                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, kBusyTimeoutMs);
}

// On failure the local `s` is destroyed before the parameter `db`, so the statements made so far
// are finalized before their connection closes.
Result<HistoryStore> HistoryStore::prepared(const std::filesystem::path& file,
                                            sqlite::Connection db) {
  Statements s;
  const std::pair<sqlite::Statement*, const char*> sources[] = {
      {&s.begin, "BEGIN IMMEDIATE"},
      {&s.commit, "COMMIT"},
      {&s.rollback, "ROLLBACK"},
      {&s.insert_bank, kInsertBank},
      {&s.insert_attempt, kInsertAttempt},
      {&s.upsert_latest, kUpsertLatest},
      {&s.upsert_memory, kUpsertMemory},
      {&s.latest, kLatest},
      {&s.memory, kMemory},
      {&s.last_studied, kLastStudied},
      {&s.attempt_count, kAttemptCount},
      {&s.first_graded, kFirstGraded},
      {&s.attempts, kAttempts},
  };
  for (const auto& [statement, sql] : sources) {
    Result<sqlite::Statement> statement_made = db.prepare(sql);
    if (!statement_made) return Error{file.string() + ": " + statement_made.error()};
    *statement = std::move(statement_made.value());
  }
  // The move hands over the owning pointer and leaves the sqlite3 object where it is, so the
  // statements compiled on it stay valid.
  return HistoryStore(file, std::move(db), std::move(s));
}

Error HistoryStore::failure(const std::string& what) const {
  return Error{file_.string() + ": " + what + ": " + db_.error_text()};
}

void HistoryStore::set_lock_wait(std::chrono::milliseconds wait) const {
  db_.set_busy_timeout(static_cast<int>(wait.count()));
}

Result<void> HistoryStore::record_attempt(const Attempt& attempt,
                                          const std::optional<MemoryState>& new_state) {
  // IMMEDIATE takes the write lock at once, so another program's write makes
  // this wait (up to the busy timeout) instead of failing midway.
  // Inside a caller's transaction (an exam's end) the grade is part of it.
  const bool own_transaction = sqlite3_get_autocommit(db_.get()) != 0;
  if (own_transaction && sqlite::run(statements_.begin) != SQLITE_OK) {
    return failure("cannot record the grade");
  }
  std::optional<sqlite::Transaction> transaction;
  if (own_transaction) transaction.emplace(statements_.commit, statements_.rollback);
  const int64_t right = is_right(attempt.marks, attempt.answer);
  const int64_t hash = stored(attempt.record_hash);

  if (sqlite::Use use(statements_.insert_bank); use.bind(1, attempt.bank).step() != SQLITE_DONE) {
    return failure("cannot record the grade");
  }
  {
    sqlite::Use use(statements_.insert_attempt);
    use.bind(1, attempt.bank)
        .bind(2, int64_t{attempt.number})
        .bind(3, hash)
        .bind(4, marks_bits(attempt.marks))
        .bind(5, int64_t{attempt.answer})
        .bind(6, right)
        .bind(7, attempt.time);
    if (use.step() != SQLITE_DONE) return failure("cannot record the grade");
  }
  {
    sqlite::Use use(statements_.upsert_latest);
    use.bind(1, attempt.bank)
        .bind(2, int64_t{attempt.number})
        .bind(3, hash)
        .bind(4, right)
        .bind(5, attempt.time);
    if (use.step() != SQLITE_DONE) return failure("cannot record the grade");
  }
  if (new_state) {
    sqlite::Use use(statements_.upsert_memory);
    use.bind(1, attempt.bank)
        .bind(2, int64_t{attempt.number})
        .bind(3, hash)
        .bind(4, new_state->difficulty)
        .bind(5, new_state->stability)
        .bind(6, int64_t{new_state->day});
    if (use.step() != SQLITE_DONE) return failure("cannot record the memory state");
  }
  if (transaction && transaction->commit() != SQLITE_OK) return failure("cannot record the grade");
  return {};
}

Result<std::vector<LatestResult>> HistoryStore::latest_results(const std::string& bank) const {
  std::vector<LatestResult> results;
  sqlite::Use use(statements_.latest);
  use.bind(1, bank);
  int rc = SQLITE_OK;
  while ((rc = use.step()) == SQLITE_ROW) {
    results.push_back(LatestResult{static_cast<int16_t>(use.int64_at(0)),
                                   hash_from(use.int64_at(1)), use.int64_at(2) != 0,
                                   use.int64_at(3), use.int64_at(4)});
  }
  if (rc != SQLITE_DONE) return failure("cannot read the latest results");
  std::sort(results.begin(), results.end(), by_question);
  return results;
}

Result<std::vector<QuestionMemory>> HistoryStore::memory(const std::string& bank) const {
  std::vector<QuestionMemory> entries;
  sqlite::Use use(statements_.memory);
  use.bind(1, bank);
  int rc = SQLITE_OK;
  while ((rc = use.step()) == SQLITE_ROW) {
    const int64_t day = use.int64_at(4);
    const int64_t first_day = use.int64_at(5);
    // Narrowed only once known to fit.
    const MemoryState state{use.double_at(2), use.double_at(3),
                            is_model_day(day) ? static_cast<int32_t>(day) : 0};
    if (!is_model_row(state, day, first_day)) continue;
    entries.push_back(QuestionMemory{static_cast<int16_t>(use.int64_at(0)),
                                     hash_from(use.int64_at(1)), state,
                                     static_cast<int32_t>(first_day)});
  }
  if (rc != SQLITE_DONE) return failure("cannot read the memory states");
  std::sort(entries.begin(), entries.end(), by_question);
  return entries;
}

Result<std::optional<int64_t>> HistoryStore::last_studied(const std::string& bank) const {
  sqlite::Use use(statements_.last_studied);
  const int rc = use.bind(1, bank).step();
  if (rc == SQLITE_DONE) return std::optional<int64_t>();  // never studied
  if (rc != SQLITE_ROW) return failure("cannot read the history");
  return std::optional<int64_t>(use.int64_at(0));
}

Result<int64_t> HistoryStore::attempt_count(const std::string& bank) const {
  sqlite::Use use(statements_.attempt_count);
  if (use.bind(1, bank).step() != SQLITE_ROW) return failure("cannot read the history");
  return use.int64_at(0);
}

Result<int64_t> HistoryStore::first_graded_count(const std::string& bank, int32_t day) const {
  sqlite::Use use(statements_.first_graded);
  if (use.bind(1, bank).bind(2, int64_t{day}).step() != SQLITE_ROW) {
    return failure("cannot read the memory states");
  }
  return use.int64_at(0);
}

Result<std::vector<Attempt>> HistoryStore::attempts(const std::string& bank) const {
  std::vector<Attempt> attempts;
  sqlite::Use use(statements_.attempts);
  use.bind(1, bank);
  int rc = SQLITE_OK;
  while ((rc = use.step()) == SQLITE_ROW) {
    attempts.push_back(Attempt{bank, static_cast<int16_t>(use.int64_at(0)),
                               hash_from(use.int64_at(1)), marks_from(use.int64_at(2)),
                               static_cast<int16_t>(use.int64_at(3)), use.int64_at(4)});
  }
  if (rc != SQLITE_DONE) return failure("cannot read the history");
  return attempts;
}

}  // namespace vkhistory
