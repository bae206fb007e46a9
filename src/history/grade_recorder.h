// Grades written to the store without ever making the one who gave them
// wait: while another program holds the history's write lock, a grade is
// kept in memory and written with the next one, or at the end of the run.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "history/fsrs.h"
#include "history/result.h"
#include "history/store.h"

namespace vkhistory {

class GradeRecorder {
 public:
  // What a grade may wait for the lock: far too short to be seen.
  static constexpr std::chrono::milliseconds kGradeLockWait{5};
  // What the end of the run waits for it, with grades still kept.
  static constexpr std::chrono::milliseconds kFinalLockWait{1000};

  // Writes the grades kept so far and then this one, in the order given,
  // each waiting at most kGradeLockWait; what cannot be written now is kept.
  // The first grade that fails stops the rest, so that they stay in order.
  void record(HistoryStore& store, const Attempt& attempt,
              const std::optional<MemoryState>& new_state);

  // At the end: writes the kept grades, waiting up to `wait` for the lock.
  // An error names how many grades were not kept and why.
  Result<void> finish(HistoryStore& store, std::chrono::milliseconds wait = kFinalLockWait);

  // Grades given but not yet written.
  [[nodiscard]] std::size_t kept() const { return kept_.size(); }

 private:
  struct Grade {
    Attempt attempt;
    std::optional<MemoryState> new_state;
  };
  // Writes kept grades from the front until one fails.
  void write_kept(HistoryStore& store, std::chrono::milliseconds wait);

  std::deque<Grade> kept_;
  std::string last_error_;  // why the latest write failed
};

}  // namespace vkhistory
