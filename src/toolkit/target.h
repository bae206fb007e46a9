// What a message can be sent to: a window or an object.
#pragma once

namespace vk {

class Object;
class Window;

class Target {
 public:
  virtual ~Target() = default;
  [[nodiscard]] virtual bool is_window() const = 0;
  virtual Window* window() = 0;                 // the window itself, or the object's window
  virtual Object* object() { return nullptr; }  // the object itself; none for a window
};

}  // namespace vk
