// Code page 437: the glyph of every byte, and the way back from Unicode.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vktext {

// The glyph a DOS screen shows for the byte; control bytes have glyphs too
// (0x1B is an arrow, never an escape). 0x00 shows as a blank.
char32_t cp437_to_unicode(uint8_t byte);

// The byte whose glyph is the code point, if there is one. U+0020 gives 0x20.
std::optional<uint8_t> unicode_to_cp437(char32_t code_point);

// Every byte as its glyph, in UTF-8; with `LineFeed::kept` a line feed stays
// a line feed, as it is in texts meant for an editor.
enum class LineFeed { glyph, kept };
std::string cp437_to_utf8(std::string_view bytes, LineFeed line_feed = LineFeed::glyph);

// What to write for a character of UTF-8 that no byte shows (a control
// character included), or for a malformed sequence (code point nullopt, one
// byte); `character` is its UTF-8. It may throw to refuse the text.
using Cp437Fallback =
    std::function<std::string(std::optional<char32_t> code_point, std::string_view character)>;

// UTF-8 as code page 437: each character as the byte that shows it, any other
// as `fallback` says.
std::string utf8_to_cp437(std::string_view utf8, const Cp437Fallback& fallback);

}  // namespace vktext
