// A vertical scroll bar: an arrow at each end and a track with a slider
// between them. Shared by window borders and list-box frames.
#pragma once

#include "toolkit/scheme.h"

namespace vk {

enum class BarPart { UpArrow, DownArrow, PageUp, PageDown, Slider, None };

// Slider cell within a track of `track` cells for position pos in 0..max_pos.
int slider_offset(int pos, int max_pos, int track);
// The position a slider dragged to cell `offset` of the track stands for.
int position_for_offset(int offset, int max_pos, int track);
// What cell `rel` (0 = the up arrow) of a bar `length` cells long is.
BarPart bar_part(int rel, int length, int pos, int max_pos);
// The scroll a press on an arrow (one row) or on the track (a page) asks
// for; 0 for the slider and outside the bar.
int bar_scroll(BarPart part, int page);

// A bar `length` cells long (at least 2) down from (top, col), its slider
// at pos of 0..max_pos; put(row, col, ch) writes one cell.
template <class Put>
void draw_bar(const Border& b, int top, int col, int length, int pos, int max_pos, Put put) {
  put(top, col, b.arrow_up);
  put(top + length - 1, col, b.arrow_down);
  const int track = length - 2;
  const int slider = slider_offset(pos, max_pos, track);
  for (int i = 0; i < track; ++i) put(top + 1 + i, col, i == slider ? b.slider : b.track);
}

}  // namespace vk
