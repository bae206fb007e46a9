#include "vekbank/messages.h"

namespace vekbank {
namespace {

void escape_byte(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0f];
}

// The length of the valid UTF-8 sequence at the front of `in` (2 to 4 bytes)
// and its code point; 0 when there is none.
std::size_t sequence_length(std::string_view in, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(in[0]);
  std::size_t extra = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (in.size() <= extra) return 0;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(in[i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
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
    char32_t cp = 0;
    const std::size_t length = sequence_length(text, cp);
    if (length == 0) {
      escape_byte(out, byte);
      text.remove_prefix(1);
      continue;
    }
    const bool c1_control = cp >= 0x80 && cp <= 0x9F;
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
