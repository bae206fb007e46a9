// What the history knows of a question's memory for one record content, and
// the one way to find a question's entry in a list of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "history/fsrs.h"

namespace vkhistory {

// A question's memory state for one record content and the local day of its
// first grade with that content; neither when it was never graded so.
struct QuestionMemory {
  int16_t number = 0;
  uint64_t record_hash = 0;
  std::optional<MemoryState> state;
  std::optional<int32_t> first_day;
};

// The entry for one question's content in a list in number, then unsigned
// hash order (as the store gives its lists); nullptr when none.
template <typename Entry>
const Entry* find_question_entry(const std::vector<Entry>& entries, int16_t number,
                                 uint64_t record_hash) {
  const auto key = std::make_tuple(number, record_hash);
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const Entry& e, const auto& k) { return std::make_tuple(e.number, e.record_hash) < k; });
  if (it == entries.end() || it->number != number || it->record_hash != record_hash) {
    return nullptr;
  }
  return &*it;
}

}  // namespace vkhistory
