/*
 * Finds the span of columns to redraw in a row; equal cells between two changes are included.
 */
#include "toolkit/terminal/frame_diff.h"

namespace vk::term {

std::optional<ColumnRange> row_damage(const Frame& before, const Frame& after, int row) {
  int first = 0;
  while (first < kScreenCols && before.at(row, first) == after.at(row, first)) ++first;
  if (first == kScreenCols) return std::nullopt;
  // This scan needs no bound, because it stops at first at the latest.
  int last = kScreenCols - 1;
  while (before.at(row, last) == after.at(row, last)) --last;
  return ColumnRange{first, last};
}

}  // namespace vk::term
