// List box: a frame around `rows` item rows of `width` columns, one item
// highlighted. The bound variable gets the highlight (1-based) only on commit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/object.h"
#include "toolkit/scheme.h"

namespace vk {

class ListBox final : public Object {
 public:
  ListBox(Window* window, int row, int col, int item_width, int rows,
          std::vector<std::string> items, uint32_t flags, int16_t* var, const ColorScheme* scheme,
          const Border* frame);

  [[nodiscard]] int width() const override { return item_width_ + (frame_ ? 2 : 0); }
  // The highlighted item's first non-blank character, while it is in view.
  [[nodiscard]] std::pair<int, int> focus_cell() const override;
  [[nodiscard]] int height() const override { return rows_ + (frame_ ? 2 : 0); }
  void draw() override;
  bool key(int code) override;
  void mouse(int msg, int r, int c) override;
  void commit() override;
  [[nodiscard]] bool empty() const override { return items_.empty(); }

 private:
  void move_highlight(int to);
  void scroll_to(int top);
  [[nodiscard]] int max_top() const;
  [[nodiscard]] bool has_bar() const;

  int item_width_, rows_;
  std::vector<std::string> items_;
  int16_t* var_;
  const Border* frame_;
  int highlight_ = 0;
  int top_ = 0;
  bool dragging_ = false;
};

}  // namespace vk
