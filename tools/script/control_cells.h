// Where scripted runs of the program click its controls, as ScreenCell
// constants: the unit tests, vekshot's scenes and (through the .def list) the
// end-to-end scripts click the same cells.
#pragma once

namespace vkscript {

// A screen cell, 0-based, where a script clicks.
struct ScreenCell {
  int row, col;
};

#define CONTROL_CELL(name, row, col) inline constexpr ScreenCell name{row, col};
#include "script/control_cells.def"
#undef CONTROL_CELL

// The choices by number, 1 to 4.
inline constexpr ScreenCell kChoice[5] = {{0, 0}, kChoice1, kChoice2, kChoice3, kChoice4};

}  // namespace vkscript
