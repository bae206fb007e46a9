// Bank texts are code page 437 bytes; the document holds them as UTF-8.
#include <cstdio>
#include <optional>

#include "text/cp437.h"
#include "vekbank/vekbank.h"

namespace vekbank {

// Converts texts between UTF-8 and the bank's code page 437 and checks their length, throwing a
// Failure that starts with the caller's `where`.
std::string code_point_name(char32_t cp) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

std::string text_to_utf8(std::string_view cp437) {
  return vktext::cp437_to_utf8(cp437, vktext::LineFeed::kept);
}

std::string utf8_to_text(std::string_view utf8, const std::string& where) {
  return vktext::utf8_to_cp437(
      utf8, [&](std::optional<char32_t> cp, std::string_view) -> std::string {
        if (!cp) throw Failure(where + ": invalid UTF-8");
        // The converter asks here about a line feed too; returning it unchanged mirrors
        // LineFeed::kept above.
        if (*cp == U'\n') return "\n";
        throw Failure(where + ": character " + code_point_name(*cp) + " has no code page 437 form");
      });
}

void check_text_size(std::string_view text, const std::string& where) {
  // Code page 437 has one byte per character, so size() counts characters: 499 pass, 500 fail.
  if (text.size() > kTextSize - 1)
    throw Failure(where + ": " + std::to_string(text.size()) + " characters, more than " +
                  std::to_string(kTextSize - 1));
}

}  // namespace vekbank
