// The study history: every grade, and each question's memory state, in one
// SQLite database shared safely by every running vekstudy. Nothing here
// throws or exits: a store that cannot be opened or written says why, and
// studying goes on without it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/fsrs.h"
#include "history/question_memory.h"
#include "history/result.h"
#include "history/sqlite.h"

namespace vkhistory {

// marks[i]: choice i + 1 was marked.
using Marks = std::array<bool, 4>;

// How the store keeps marks: bit i for choice i + 1.
inline int64_t marks_bits(const Marks& marks) {
  int64_t bits = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) bits |= int64_t{1} << i;
  }
  return bits;
}
inline Marks marks_from(int64_t bits) {
  Marks marks{};
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = ((bits >> i) & 1) != 0;
  return marks;
}

// Right when the only marked choice is the correct one.
bool is_right(const Marks& marks, int16_t answer);

// One grade, as the study session saw it.
struct Attempt {
  std::string bank;  // bank_identity() of the bank file
  int16_t number = 0;
  uint64_t record_hash = 0;  // of the record as graded
  Marks marks{};
  int16_t answer = 0;  // the correct choice the record gave
  int64_t time = 0;    // Unix seconds
};

// The latest attempt at one question with one record content.
struct LatestResult {
  int16_t number = 0;
  uint64_t record_hash = 0;
  bool right = false;
  int64_t time = 0;      // of the latest attempt
  int64_t attempts = 0;  // with this content
};

// The entry for the question's current content in latest_results()'s list;
// nullptr when it was never graded with this content.
const LatestResult* find_latest(const std::vector<LatestResult>& results, int16_t number,
                                uint64_t record_hash);

class HistoryStore {
 public:
  // How long opening the store waits for another program's lock, and a
  // write until set_lock_wait() says otherwise.
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens the history at `file`, creating its folder (mode 0700) and the
  // database on first use.
  static Result<HistoryStore> open(const std::filesystem::path& file);
  // The same at history_path().
  static Result<HistoryStore> open_default();
  // Opens the history at `file` for reading only: nothing is created, filled
  // in or changed, and record_attempt() fails. Empty when there is no history
  // there yet (no file, or one without tables). A file this user cannot
  // write is read without making journal files of its own, which would be
  // left behind for its owner to trip over.
  static Result<std::optional<HistoryStore>> open_for_reading(const std::filesystem::path& file);

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  // For the exam tables (exam_store.h), which keep their own statements.
  [[nodiscard]] const sqlite::Connection& connection() const { return db_; }

  // How long a write waits for another program's lock before it fails.
  void set_lock_wait(std::chrono::milliseconds wait) const;

  // The file, `what` failed, and SQLite's text for the latest failure.
  [[nodiscard]] Error failure(const std::string& what) const;

  // Records the attempt and, when given, the question's new memory state, in
  // one transaction: both or neither.
  Result<void> record_attempt(const Attempt& attempt, const std::optional<MemoryState>& new_state);

  // One entry per (number, record hash) ever graded in the bank, ordered by
  // number then hash.
  [[nodiscard]] Result<std::vector<LatestResult>> latest_results(const std::string& bank) const;
  // The bank's memory states, ordered by number then hash; a row the model
  // could not have made (a history edited by hand) is left out, as if the
  // question had never been graded.
  [[nodiscard]] Result<std::vector<QuestionMemory>> memory(const std::string& bank) const;
  // Time of the bank's latest grade; empty when none.
  [[nodiscard]] Result<std::optional<int64_t>> last_studied(const std::string& bank) const;
  [[nodiscard]] Result<int64_t> attempt_count(const std::string& bank) const;
  // Questions (by content) whose first grade fell on `day`.
  [[nodiscard]] Result<int64_t> first_graded_count(const std::string& bank, int32_t day) const;
  // Every attempt in the bank, in the order recorded.
  [[nodiscard]] Result<std::vector<Attempt>> attempts(const std::string& bank) const;

 private:
  struct Statements {
    sqlite::Statement begin, commit, rollback;
    sqlite::Statement insert_bank, insert_attempt, upsert_latest, upsert_memory;
    sqlite::Statement latest, memory, last_studied, attempt_count, first_graded, attempts;
  };

  HistoryStore(std::filesystem::path file, sqlite::Connection db, Statements statements);
  static Result<HistoryStore> prepared(const std::filesystem::path& file, sqlite::Connection db);
  static Result<sqlite::Connection> open_reader(const std::filesystem::path& file);

  std::filesystem::path file_;
  sqlite::Connection db_;  // before the statements: they are finalized first
  Statements statements_;
};

}  // namespace vkhistory
