/*
 * Queues each grade in memory and drains the queue from the front into the store, so grades left
 * by an earlier failure go before newer ones.
 */
#include "history/grade_recorder.h"

#include <utility>

namespace vkhistory {

void GradeRecorder::write_kept(HistoryStore& store, std::chrono::milliseconds wait) {
  store.set_lock_wait(wait);
  while (!kept_.empty()) {
    const Grade& next = kept_.front();
    if (Result<void> written = store.record_attempt(next.attempt, next.new_state); !written) {
      last_error_ = written.error();
      break;
    }
    // A grade leaves the queue only after its write succeeded; a failed one stays first for the
    // next call.
    kept_.pop_front();
  }
  // Reached after success and failure alike, so the caller's wait does not outlast this call.
  store.set_lock_wait(std::chrono::milliseconds(HistoryStore::kBusyTimeoutMs));
}

void GradeRecorder::record(HistoryStore& store, const Attempt& attempt,
                           const std::optional<MemoryState>& new_state) {
  kept_.push_back(Grade{attempt, new_state});
  write_kept(store, kGradeLockWait);
}

Result<void> GradeRecorder::finish(HistoryStore& store, std::chrono::milliseconds wait) {
  write_kept(store, wait);
  if (kept_.empty()) return {};
  const std::size_t n = kept_.size();
  kept_.clear();
  return Error{std::to_string(n) + (n == 1 ? " grade was" : " grades were") +
               " not recorded: " + last_error_};
}

}  // namespace vkhistory
