// Bank texts are code page 437 bytes; the document holds them as UTF-8.
#include <cstdint>
#include <cstdio>
#include <optional>

#include "text/cp437.h"
#include "text/utf8.h"
#include "vekbank/vekbank.h"

namespace vekbank {

std::string code_point_name(char32_t cp) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

std::string text_to_utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    out += byte == '\n' ? std::string("\n") : vktext::utf8_encode(vktext::cp437_to_unicode(byte));
  }
  return out;
}

std::string utf8_to_text(std::string_view utf8, const std::string& where) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto cp = vktext::next_code_point(utf8);
    if (!cp) throw Failure(where + ": invalid UTF-8");
    if (*cp == U'\n') {
      out += '\n';
      continue;
    }
    const auto byte = *cp == 0 ? std::nullopt : vktext::unicode_to_cp437(*cp);
    if (!byte)
      throw Failure(where + ": character " + code_point_name(*cp) + " has no code page 437 form");
    out += static_cast<char>(*byte);
  }
  return out;
}

void check_text_size(std::string_view text, const std::string& where) {
  if (text.size() > kTextSize - 1)
    throw Failure(where + ": " + std::to_string(text.size()) + " characters, more than " +
                  std::to_string(kTextSize - 1));
}

}  // namespace vekbank
