// An 80x25 text screen as an SVG picture: DOS colours, code page 437 glyphs.
#pragma once

#include <array>
#include <string>

#include "toolkit/cell.h"

namespace vekshot {

using Screen = std::array<vk::Cell, vk::kScreenCells>;

// The screen as the program has composed it so far.
Screen capture_screen();

// "#RRGGBB" of a DOS colour number 0 to 15.
const char* dos_colour(int colour);

// A standalone SVG document of the screen. Blink (bit 7) is not shown.
std::string to_svg(const Screen& screen);

// The parts of that document: the XML declaration with the opening <svg> tag
// of an 80x25 picture, and the screen's cells as two groups (background
// rectangles, then text runs).
std::string svg_header();
std::string svg_cells(const Screen& screen);

}  // namespace vekshot
