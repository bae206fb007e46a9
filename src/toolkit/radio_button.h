// Radio button: "( ) label", marked with "*" while its variable is not 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/object.h"

namespace vk {

class RadioButton final : public Object {
 public:
  RadioButton(Window* window, int row, int col, std::string label, uint32_t flags, int16_t* var,
              const ColorScheme* scheme);

  [[nodiscard]] int width() const override { return static_cast<int>(label_.size()) + 4; }
  void draw() override;
  bool key(int code) override;
  void mouse(int msg, int r, int c) override;
  void activate() override;
  [[nodiscard]] bool empty() const override;  // no button of its group is marked
  [[nodiscard]] std::pair<int, int> focus_cell() const override {
    return {row, col + 1};
  }  // the mark

 private:
  [[nodiscard]] std::vector<RadioButton*> group()
      const;  // the radio buttons of its group, itself included

  std::string label_;
  int16_t* var_;
};

}  // namespace vk
