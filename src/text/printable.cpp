/*
 * Walks the text one code point at a time, copying each as it is or escaping its bytes.
 */
#include "text/printable.h"

#include <optional>

#include "text/utf8.h"

namespace vktext {
namespace {

void escape_byte(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

bool is_control(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::string printable_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::string_view rest = text;
    const std::optional<char32_t> cp = next_code_point(rest);
    // A bad sequence costs one byte only and decoding resumes right after it: C3 41 gives \xC3 and
    // then A.
    if (!cp) {
      escape_byte(out, static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    const std::string_view sequence = text.substr(0, text.size() - rest.size());
    if (is_control(*cp)) {
      // U+0085 is C2 85 in UTF-8 and comes out as \xC2\x85.
      for (const char byte : sequence) escape_byte(out, static_cast<unsigned char>(byte));
    } else {
      out += sequence;
    }
    text = rest;
  }
  return out;
}

}  // namespace vktext
