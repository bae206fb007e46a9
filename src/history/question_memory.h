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

// Where one question's content is, or belongs, in a list in number, then
// unsigned hash order (as the store gives its lists).
template <typename Iterator>
Iterator question_position(Iterator begin, Iterator end, int16_t number, uint64_t record_hash) {
  const auto key = std::make_tuple(number, record_hash);
  return std::lower_bound(begin, end, key, [](const auto& e, const auto& k) {
    return std::make_tuple(e.number, e.record_hash) < k;
  });
}

// The entry for one question's content in such a list; nullptr when none.
template <typename Entry>
const Entry* find_question_entry(const std::vector<Entry>& entries, int16_t number,
                                 uint64_t record_hash) {
  const auto it = question_position(entries.begin(), entries.end(), number, record_hash);
  if (it == entries.end() || it->number != number || it->record_hash != record_hash) {
    return nullptr;
  }
  return &*it;
}

// The same for changing it: put in its place when there is none yet, with
// only its number and hash set.
template <typename Entry>
Entry& question_entry(std::vector<Entry>& entries, int16_t number, uint64_t record_hash) {
  auto it = question_position(entries.begin(), entries.end(), number, record_hash);
  if (it == entries.end() || it->number != number || it->record_hash != record_hash) {
    Entry fresh{};
    fresh.number = number;
    fresh.record_hash = record_hash;
    it = entries.insert(it, fresh);
  }
  return *it;
}

}  // namespace vkhistory
