// A thin RAII layer over SQLite's C API: a connection, prepared statements,
// one use of a statement (bound, stepped, reset), and a transaction. Errors
// are SQLite's result codes; the connection gives their text.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "history/result.h"

namespace vkhistory::sqlite {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}

  [[nodiscard]] sqlite3_stmt* get() const { return stmt_.get(); }

 private:
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> stmt_;
};

class Connection {
 public:
  // Opens (and with SQLITE_OPEN_CREATE creates) the file; the busy timeout
  // applies to every later lock wait.
  static Result<Connection> open(const std::filesystem::path& file, int flags, int busy_timeout_ms);
  // The same for a "file:" URI (see file_uri), whose query sets how the file is opened.
  static Result<Connection> open_uri(const std::string& uri, int flags, int busy_timeout_ms);

  // How long a later statement waits for another program's lock before it
  // fails as busy.
  void set_busy_timeout(int milliseconds) const;

  [[nodiscard]] sqlite3* get() const { return db_.get(); }
  // SQLite's text for the latest failure on this connection.
  [[nodiscard]] std::string error_text() const;

  [[nodiscard]] Result<Statement> prepare(std::string_view sql) const;
  // Runs SQL without parameters (schema, pragmas); SQLITE_OK or the error code.
  int exec(const char* sql) const;

 private:
  std::unique_ptr<sqlite3, ConnectionCloser> db_;
};

// The URI of `file` with `query` (such as "mode=ro"), its path escaped so
// that no character of it is read as part of the URI's syntax.
std::string file_uri(const std::filesystem::path& file, std::string_view query);

// One use of a prepared statement: bind, step, read columns; the statement is
// reset and its bindings cleared when the use ends, so no read transaction is
// held open between calls.
class Use {
 public:
  explicit Use(const Statement& statement) : stmt_(statement.get()) {}
  ~Use();
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  // Parameters count from 1, as in SQL's ?1.
  Use& bind(int index, int64_t value);
  Use& bind(int index, double value);
  Use& bind(int index, std::string_view text);

  // SQLITE_ROW, SQLITE_DONE, or the error code (a failed bind included).
  int step();

  [[nodiscard]] int64_t int64_at(int column) const { return sqlite3_column_int64(stmt_, column); }
  [[nodiscard]] double double_at(int column) const { return sqlite3_column_double(stmt_, column); }
  [[nodiscard]] std::string text_at(int column) const;
  // The column holds SQL NULL (an optional value left out).
  [[nodiscard]] bool is_null(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
  }

 private:
  sqlite3_stmt* stmt_;
  int bind_error_ = SQLITE_OK;
};

// Runs a statement that returns no rows: SQLITE_OK or the error code.
int run(const Statement& statement);

// Rolls back unless committed: a failure anywhere in the unit of work leaves
// the database as it was.
// The transaction itself is begun by the caller, which chooses how.
class Transaction {
 public:
  // With prepared COMMIT and ROLLBACK statements, for work done often.
  Transaction(const Statement& commit, const Statement& rollback)
      : db_(sqlite3_db_handle(commit.get())), commit_(&commit), rollback_(&rollback) {}
  // By their SQL, for work done once.
  explicit Transaction(const Connection& db) : db_(db.get()) {}
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // SQLITE_OK or the error code.
  int commit();

 private:
  sqlite3* db_;
  const Statement* commit_ = nullptr;
  const Statement* rollback_ = nullptr;
  bool done_ = false;
};

}  // namespace vkhistory::sqlite
