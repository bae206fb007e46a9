// Screens of one run as one animated SVG picture that shows them in turn.
#pragma once

#include <string>
#include <vector>

#include "svg.h"

namespace vekshot {

struct Frame {
  Screen screen;
  double seconds = 0;  // how long it stays on show
};

// One SVG document that shows the frames in order, each for its time, and
// starts again (SMIL, as browsers show an SVG image). Each distinct screen is
// written once, as a group that is visible during its frames; a viewer
// without animation shows the first frame.
std::string to_animated_svg(const std::vector<Frame>& frames);

}  // namespace vekshot
