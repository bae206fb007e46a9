// What a message can be sent to: a window or an object.
#pragma once

#include <cstdint>

namespace vk {

class Window;

class Target {
 public:
  virtual ~Target() = default;
  virtual bool is_window() const = 0;
  virtual Window* window() = 0;  // the window itself, or the object's window
};

}  // namespace vk

// A window filter sees every message for the window and its objects.
using VcFilter = int (*)(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
