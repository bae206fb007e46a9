// Push button: its label on one row; activation calls its handler.
#pragma once

#include <string>

#include "toolkit/object.h"

namespace vk {

class PushButton final : public Object {
 public:
  PushButton(Window* window, int row, int col, std::string label, uint32_t flags,
             const ColorScheme* scheme);

  [[nodiscard]] int width() const override { return static_cast<int>(label_.size()); }
  [[nodiscard]] std::pair<int, int> focus_cell() const override;  // the label's first non-blank
  void draw() override;
  bool key(int code) override;
  void mouse(int msg, int r, int c) override;
  void activate() override;

 private:
  std::string label_;
  bool pressed_ = false;  // a press began on the button and its release has not come
};

}  // namespace vk
