// The cells where scripts click the program's controls (script/control_cells.h,
// shared with vekshot), under the tests' own names.
#pragma once

#include "script/control_cells.h"

namespace vktest {

using vkscript::kChoice;
using vkscript::ScreenCell;
#define CONTROL_CELL(name, row, col) using vkscript::name;
#include "script/control_cells.def"
#undef CONTROL_CELL

}  // namespace vktest
