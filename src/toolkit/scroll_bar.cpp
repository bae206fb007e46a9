/*
 * Converts between scroll positions and slider cells with integer arithmetic, and sorts the cells
 * of a bar into parts that bar_scroll turns into row steps.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

namespace vk {

int slider_offset(int pos, int max_pos, int track) {
  if (track <= 1 || max_pos <= 0) return 0;
  pos = std::clamp(pos, 0, max_pos);
  // Rounded, so both ends of the track are reached only at the ends.
  return (2 * pos * (track - 1) + max_pos) / (2 * max_pos);
}

int position_for_offset(int offset, int max_pos, int track) {
  if (track <= 1 || max_pos <= 0) return 0;
  offset = std::clamp(offset, 0, track - 1);
  // The same rounding in reverse: cell 4 of that track gives (160 + 8) / 16 = 10.
  return (2 * offset * max_pos + (track - 1)) / (2 * (track - 1));
}

BarPart bar_part(int rel, int length, int pos, int max_pos) {
  if (rel < 0 || rel >= length) return BarPart::None;
  if (rel == 0) return BarPart::UpArrow;
  if (rel == length - 1) return BarPart::DownArrow;
  // The arrows take two cells, and track cells count from the one below the up arrow, hence rel -
  // 1.
  const int slider = slider_offset(pos, max_pos, length - 2);
  if (rel - 1 < slider) return BarPart::PageUp;
  if (rel - 1 > slider) return BarPart::PageDown;
  return BarPart::Slider;
}

int bar_scroll(BarPart part, int page) {
  switch (part) {
    case BarPart::UpArrow:
      return -1;
    case BarPart::DownArrow:
      return 1;
    case BarPart::PageUp:
      return -page;
    case BarPart::PageDown:
      return page;
    default:
      return 0;
  }
}

}  // namespace vk
