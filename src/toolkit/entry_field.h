// Numeric entry field: a signed number typed digit by digit into a field as
// wide as its mask, shown right-justified.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/object.h"

namespace vk {

class EntryField final : public Object {
 public:
  EntryField(Window* window, int row, int col, int16_t* var, std::string_view mask, uint32_t flags,
             const ColorScheme* scheme);

  [[nodiscard]] int width() const override { return width_; }
  void draw() override;
  bool key(int code) override;
  void commit() override;
  void focus_changed(bool gained) override;
  [[nodiscard]] std::optional<std::pair<int, int>> cursor() const override;

  // Takes the value of the 16-bit variable at the address (vcPutFldBuf).
  void load(const int16_t* address);
  [[nodiscard]] int value() const;
  [[nodiscard]] std::string shown() const;  // exactly width() characters

 private:
  // False, changing nothing, when the result would not fit the width.
  bool set(bool negative, std::string digits);
  [[nodiscard]] std::string text() const;  // sign and digits, "0" for zero

  int16_t* var_;
  int width_;
  bool negative_ = false;
  std::string digits_;  // no leading zeros; empty for 0
  bool armed_ = false;
};

}  // namespace vk
