/*
 * Reads text back from the composed screen or from a window's own buffer, so that tests can
 * compare plain strings.
 */
#include "support/headless_fixture.h"

#include "support/toolkit_internals.h"

namespace vktest {

// Both ends are included, and a `from` beyond `to` gives an empty string.
std::string screen_rows(int from, int to) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    if (r != from) out += '\n';
    out += vk::screen_text(r);
  }
  return out;
}

std::string trimmed_row(int row) {
  std::string text = vk::screen_text(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string buffer_row(VCWIN w, int row) {
  std::string text;
  for (int c = 0; c < w->buf_cols; ++c) {
    // Cells lie row after row, so row 2 of an 80-column buffer starts at cell 160.
    text += static_cast<char>(w->buffer[static_cast<std::size_t>(row * w->buf_cols + c)].ch);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

}  // namespace vktest
