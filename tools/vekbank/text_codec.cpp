// Bank texts are code page 437 bytes; the document holds them as UTF-8.
#include <cstdint>
#include <cstdio>
#include <optional>

#include "toolkit/cp437.h"
#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

std::string code_point_name(char32_t cp) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

}  // namespace

std::optional<char32_t> next_code_point(std::string_view& in) {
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
    return std::nullopt;
  }
  if (in.size() < static_cast<std::size_t>(extra) + 1) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(in[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  in.remove_prefix(static_cast<std::size_t>(extra) + 1);
  return cp;
}

std::string text_to_utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    out += byte == '\n' ? std::string("\n") : vk::utf8_encode(vk::cp437_to_unicode(byte));
  }
  return out;
}

std::string utf8_to_text(std::string_view utf8, const std::string& where) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto cp = next_code_point(utf8);
    if (!cp) throw Failure(where + ": invalid UTF-8");
    if (*cp == U'\n') {
      out += '\n';
      continue;
    }
    const auto byte = *cp == 0 ? std::nullopt : vk::unicode_to_cp437(*cp);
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
