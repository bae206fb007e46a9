// Multi-line text editor over a text field: the screen side of a TextBuffer.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "toolkit/object.h"
#include "toolkit/scheme.h"
#include "toolkit/text_buffer.h"

namespace vk {

inline constexpr std::string_view kEditorFullText = " Editor buffer is Full! ";

class TextEditor final : public Object {
 public:
  // The field needs capacity + 1 bytes; it is read up to its NUL or capacity bytes.
  TextEditor(Window* window, int row, int col, int width, int height, char* field, int capacity,
             uint32_t flags, const ColorScheme* scheme, const Border* border);

  [[nodiscard]] int width() const override { return buffer_.width() + frame(); }
  [[nodiscard]] int height() const override { return buffer_.height() + frame(); }
  void draw() override;
  bool key(int code) override;
  void mouse(int msg, int r, int c) override;
  void commit() override;
  void focus_changed(bool gained) override;
  [[nodiscard]] std::optional<std::pair<int, int>> cursor() const override;

 private:
  [[nodiscard]] int frame() const { return border_ ? 2 : 0; }
  [[nodiscard]] int inset() const { return border_ ? 1 : 0; }
  bool edit(int code);  // false for keys the editor does not use

  TextBuffer buffer_;
  char* field_;
  const Border* border_;
};

}  // namespace vk
