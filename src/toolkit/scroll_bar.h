// A vertical scroll bar: an arrow at each end and a track with a slider
// between them. Shared by window borders and list-box frames.
#pragma once

namespace vk {

enum class BarPart { UpArrow, DownArrow, PageUp, PageDown, Slider, None };

// Slider cell within a track of `track` cells for position pos in 0..max_pos.
int slider_offset(int pos, int max_pos, int track);
// The position a slider dragged to cell `offset` of the track stands for.
int position_for_offset(int offset, int max_pos, int track);
// What cell `rel` (0 = the up arrow) of a bar `length` cells long is.
BarPart bar_part(int rel, int length, int pos, int max_pos);

}  // namespace vk
