/*
 * Wraps SQLite handles so that errors come back as values and cleanup happens in destructors. A
 * connection is opened first and prepares statements; a Use then borrows one statement, binds it,
 * steps it and resets it on destruction, so the statement must outlive the Use. Transaction ends
 * what its caller began, through run() when it was given prepared statements and through plain SQL
 * otherwise.
 */
#include "history/sqlite.h"

namespace vkhistory::sqlite {

Result<Connection> Connection::open(const std::filesystem::path& file, int flags,
                                    int busy_timeout_ms) {
  return open_uri(file.string(), flags & ~SQLITE_OPEN_URI, busy_timeout_ms);
}

Result<Connection> Connection::open_uri(const std::string& uri, int flags, int busy_timeout_ms) {
  sqlite3* raw = nullptr;
  // Extended result codes are on, so a caller testing for a family such as SQLITE_BUSY must mask
  // with 0xff first.
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  Connection connection;
  // SQLite hands back a handle even when opening fails; it must be closed too.
  connection.db_.reset(raw);
  if (rc != SQLITE_OK) {
    // Without a handle there is no connection to ask, so the text comes from the code alone.
    return Error{raw != nullptr ? connection.error_text() : sqlite3_errstr(rc)};
  }
  sqlite3_busy_timeout(raw, busy_timeout_ms);
  return connection;
}

void Connection::set_busy_timeout(int milliseconds) const {
  sqlite3_busy_timeout(db_.get(), milliseconds);
}

std::string file_uri(const std::filesystem::path& file, std::string_view query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%') {
      // Unsigned, so the shift gives an index from 0 to 15: '?' is 0x3F and becomes "%3F".
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    } else {
      uri += c;
    }
  }
  if (!query.empty()) uri.append("?").append(query);
  return uri;
}

std::string Connection::error_text() const {
  return sqlite3_errmsg(db_.get());
}

Result<Statement> Connection::prepare(std::string_view sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) return Error{error_text()};
  return statement;
}

int Connection::exec(const char* sql) const {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

Use::~Use() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Use& Use::bind(int index, int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  // The first failure is kept, so a chain of binds needs checking only once, in step().
  if (bind_error_ == SQLITE_OK) bind_error_ = rc;
  return *this;
}

Use& Use::bind(int index, double value) {
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (bind_error_ == SQLITE_OK) bind_error_ = rc;
  return *this;
}

Use& Use::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
  const int rc =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (bind_error_ == SQLITE_OK) bind_error_ = rc;
  return *this;
}

int Use::step() {
  if (bind_error_ != SQLITE_OK) return bind_error_;
  return sqlite3_step(stmt_);
}

std::string Use::text_at(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // Asked for after the text, whose fetch may convert the value and change its length.
  const int size = sqlite3_column_bytes(stmt_, column);
  return text == nullptr
             ? std::string()
             : std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

int run(const Statement& statement) {
  Use use(statement);
  const int rc = use.step();
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

Transaction::~Transaction() {
  // A failed COMMIT may already have rolled back; ROLLBACK then has nothing to do.
  if (done_ || sqlite3_get_autocommit(db_) != 0) return;
  if (rollback_ != nullptr) {
    run(*rollback_);
  } else {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

int Transaction::commit() {
  const int rc =
      commit_ != nullptr ? run(*commit_) : sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // After a failed commit done_ stays false, so the destructor rolls back a transaction that is
  // still open.
  if (rc == SQLITE_OK) done_ = true;
  return rc;
}

}  // namespace vkhistory::sqlite
