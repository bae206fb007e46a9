/*
 * Holds the fixed table of colour schemes and the one border, and hands out pointers to them by
 * ID. A scheme carries both a colour and a monochrome set, and the choice between them is made at
 * each attr() call, so the same pointer serves either mode.
 */
#include "toolkit/scheme.h"

#include <initializer_list>
#include <vector>

#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

namespace vk {
namespace {

// Slots a scheme does not list repeat its last listed one.
ColorScheme make(int id, std::initializer_list<uint8_t> color,
                 std::initializer_list<uint8_t> mono) {
  ColorScheme s;
  s.id = id;
  auto fill = [](std::array<uint8_t, 8>& out, std::initializer_list<uint8_t> in) {
    size_t i = 0;
    // The write is not bounds-checked: a list may hold at most eight values.
    for (uint8_t v : in) out[i++] = v;
    // Scheme 17 lists 0x1F, 0x17 for colour, so a1 is 0x1F and a2 to a8 are all 0x17. An empty
    // list gives 0x07 throughout.
    for (; i < out.size(); ++i) out[i] = in.size() ? out[in.size() - 1] : 0x07;
  };
  fill(s.color, color);
  fill(s.mono, mono);
  return s;
}

const std::vector<ColorScheme>& schemes() {
  // Built on the first call and never changed after, so the addresses scheme_by_id returns stay
  // valid and callers need not free them.
  static const std::vector<ColorScheme> table = {
      make(1, {0x07, 0x07, 0x07, 0x07, 0x07}, {0x07, 0x07, 0x07, 0x07, 0x07}),
      make(2, {0x31, 0x37, 0x1F, 0x17, 0x30}, {0x07, 0x07, 0x0F, 0x0F, 0x70}),
      make(3, {0x17, 0x00, 0x00, 0x00, 0x1F}, {0x70, 0x70, 0x70, 0x70, 0x07}),
      make(4, {0x1B, 0x1B, 0x1F, 0x1B, 0x1B}, {0x0F, 0x0F, 0x0F, 0x0F, 0x70}),
      // Button schemes: a4 and up repeat the normal attribute a2.
      make(10, {0x4F, 0x20, 0x27, 0x20, 0x20}, {0x7F, 0x70, 0x70, 0x70, 0x70}),
      make(11, {0x4F, 0x30, 0x37, 0x30, 0x30}, {0x7F, 0x70, 0x70, 0x70, 0x70}),
      make(14, {0x4F, 0x70, 0x73, 0x70, 0x70}, {0x70, 0x09, 0x01, 0x01, 0x09}),
      make(17, {0x1F, 0x17}, {0x0F, 0x07}),
      make(18, {0x17, 0x71, 0x70, 0x4F, 0x7F}, {0x0F, 0x10, 0x70, 0x0F, 0x07}),
  };
  return table;
}

const Border kSingle{};

}  // namespace

uint8_t ColorScheme::attr(int n) const {
  // A number outside 1 to 8 gets 0x07 instead of reading past the arrays.
  if (n < 1 || n > 8) return 0x07;
  const auto i = static_cast<size_t>(n - 1);
  return toolkit().monochrome ? mono[i] : color[i];
}

const ColorScheme* scheme_by_id(int id) {
  for (const auto& s : schemes())
    if (s.id == id) return &s;
  return nullptr;
}

}  // namespace vk

VCCOLOR vcColorFromID(int id) {
  return vk::scheme_by_id(id);
}

VCBORDER vcBorderFromID(int id) {
  return id == 1 ? &vk::kSingle : nullptr;
}

VCBORDER vcStdBorder() {
  return &vk::kSingle;
}
