// Screen composition: the base layer and the windows bottom to top.
#pragma once

#include <vector>

#include "toolkit/cell.h"
#include "toolkit/window.h"

namespace vk {

// The screen as the windows make it now (composed again only when changed).
const Frame& composed_frame();
// Compose and hand the frame to the back end.
void present_frame(bool force_full);
// The cells of the window's outer box, row by row, as it would show now.
std::vector<Cell> render_box(const Window& window);

}  // namespace vk
