// Code page 437: the glyph of every byte, and the way back from Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vktext {

// The glyph a DOS screen shows for the byte; control bytes have glyphs too
// (0x1B is an arrow, never an escape). 0x00 shows as a blank.
char32_t cp437_to_unicode(uint8_t byte);

// The byte whose glyph is the code point, if there is one. U+0020 gives 0x20.
std::optional<uint8_t> unicode_to_cp437(char32_t code_point);

// Every byte as its glyph, in UTF-8.
std::string cp437_to_utf8(std::string_view bytes);

}  // namespace vktext
