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
// Bring the display up to date: at once, or, while the event loop handles
// input, with the loop's one present before it waits again.
void update_screen();
// Bring the display up to date and onto the terminal now, for a text that
// must be seen before work goes on.
void show_now();

// Holds screen updates back for its lifetime (the event loop's).
class UpdateBatch {
 public:
  UpdateBatch();
  ~UpdateBatch();
  UpdateBatch(const UpdateBatch&) = delete;
  UpdateBatch& operator=(const UpdateBatch&) = delete;
};
// The cells of the window's outer box, row by row, as it would show now.
std::vector<Cell> render_box(const Window& window);

}  // namespace vk
