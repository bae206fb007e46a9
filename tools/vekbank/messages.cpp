/*
 * Walks the text once from the front, ASCII by byte and the rest by code point, and writes control
 * and malformed bytes as \xNN.
 */
#include "vekbank/messages.h"

#include <optional>

#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

void escape_byte(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0f];
}

}  // namespace

std::string escape_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7f)
        escape_byte(out, byte);
      else
        out += static_cast<char>(byte);
      text.remove_prefix(1);
      continue;
    }
    // Decoding shortens only this copy, so the size difference is the sequence length. On failure
    // one byte is escaped and scanning resumes at the next: E2 41 gives \xe2 and then A.
    std::string_view rest = text;
    const std::optional<char32_t> cp = next_code_point(rest);
    const std::size_t length = text.size() - rest.size();
    if (!cp) {
      escape_byte(out, byte);
      text.remove_prefix(1);
      continue;
    }
    // U+0085 arrives as C2 85 and leaves as \xc2\x85.
    const bool c1_control = *cp >= 0x80 && *cp <= 0x9F;
    for (std::size_t i = 0; i < length; ++i) {
      if (c1_control)
        escape_byte(out, static_cast<unsigned char>(text[i]));
      else
        out += text[i];
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace vekbank
