/*
 * Converts between code points and their UTF-8 bytes. The decoder advances the caller's view only
 * on success, so the length of a character is the amount by which the view shrank.
 */
#include "text/utf8.h"

namespace vktext {

std::string utf8_encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9: 0xE9 >> 6 is 3, which gives C3; the low six bits, 0x29, give A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::optional<char32_t> next_code_point(std::string_view& in) {
  if (in.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(in[0]);
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    in.remove_prefix(1);
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    // A continuation byte (80 to BF) or a byte from F8 up cannot begin a sequence.
    return std::nullopt;
  }
  if (in.size() < static_cast<std::size_t>(extra) + 1) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // C0 80 decodes to 0, below the least value 0x80 of two bytes, and so is refused as overlong.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  in.remove_prefix(static_cast<std::size_t>(extra) + 1);
  return cp;
}

std::string_view first_character(std::string_view text) {
  std::string_view rest = text;
  if (text.empty()) return text;
  // On failure rest is still whole and the size difference would be 0, so one byte is returned
  // instead.
  if (!next_code_point(rest)) return text.substr(0, 1);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace vktext
