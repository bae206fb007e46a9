// Which cells of a row changed between two frames, so that a present sends
// only those.
#pragma once

#include <optional>

#include "toolkit/cell.h"

namespace vk::term {

// First and last column (inclusive) of the cells of `row` that differ.
struct ColumnRange {
  int first = 0;
  int last = 0;
  bool operator==(const ColumnRange&) const = default;
};

std::optional<ColumnRange> row_damage(const Frame& before, const Frame& after, int row);

}  // namespace vk::term
