// Where the terminal's cursor stands after a frame: on what has the focus,
// so that a screen reader or braille display following it reads that.
#pragma once

#include "toolkit/cell.h"

namespace vk {

// Sets the frame's cursor: shown at the typing place of a focused field in a
// window with the cursor flag, else hidden on the focus cell (row -1: none).
void place_cursor(Frame& frame);

}  // namespace vk
