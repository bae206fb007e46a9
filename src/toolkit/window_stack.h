// The open windows in z-order: opening, selecting and closing them, and which
// is the current one.
#pragma once

#include <memory>

#include "toolkit/window.h"

namespace vk {

// True when the outer box lies on the screen, bottom right not above top left.
bool possible_box(int top, int left, int bottom, int right);
// A new window on top that becomes the current window.
Window* open_window(std::unique_ptr<Window> window);
// Message 901: current and on top.
int select_window(Window* window);
// Message 903: removed from the screen with its objects.
int close_window(Window* window);

}  // namespace vk
