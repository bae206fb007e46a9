// Code page 437: every byte has its own printable glyph, and typed text finds
// its way back to the byte.
#include "text/cp437.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using vktext::cp437_to_unicode;
using vktext::unicode_to_cp437;

TEST(Cp437, KnownGlyphs) {
  const std::pair<uint8_t, char32_t> cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x18, U'\u2191'}, {0x19, U'\u2193'},
      {0x1B, U'\u2190'}, {'A', U'A'},       {0x7F, U'\u2302'}, {0x82, U'\u00E9'}, {0x9E, U'\u20A7'},
      {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'}, {0xC4, U'\u2500'},
      {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'},
      {0xFF, U'\u00A0'},
  };
  for (const auto& [byte, glyph] : cases)
    EXPECT_EQ(cp437_to_unicode(byte), glyph) << "byte 0x" << std::hex << +byte;
}

TEST(Cp437, EveryByteIsADistinctPrintableGlyphAndComesBack) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const char32_t g = cp437_to_unicode(static_cast<uint8_t>(b));
    // Nothing reaches the terminal as a control character (C0, DEL or C1).
    EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << b;
    if (b > 0) {
      EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " shares its glyph";
      EXPECT_EQ(unicode_to_cp437(g), b);
    }
  }
  EXPECT_EQ(unicode_to_cp437(U'\u4E2D'), std::nullopt);
  EXPECT_EQ(vktext::cp437_to_utf8("\xDA\xC4\x1B"), "┌─←");
}

TEST(Cp437, Utf8ComesBackAsTheBytesOfItsGlyphsOrAsTheFallbackSays) {
  std::vector<std::pair<std::optional<char32_t>, std::string>> asked;
  const auto fallback = [&](std::optional<char32_t> cp, std::string_view character) {
    asked.emplace_back(cp, std::string(character));
    return std::string("?");
  };
  // A glyph, a control character, a character with no byte, a stray byte, the end.
  EXPECT_EQ(vktext::utf8_to_cp437("\xE2\x94\x8C\n\xE4\xB8\xAD\xC3x\xE2\x86\x90", fallback),
            "\xDA???x\x1B");
  EXPECT_EQ(asked, (std::vector<std::pair<std::optional<char32_t>, std::string>>{
                       {U'\n', "\n"}, {U'\u4E2D', "\xE4\xB8\xAD"}, {std::nullopt, "\xC3"}}));
  EXPECT_EQ(vktext::cp437_to_utf8("a\nb", vktext::LineFeed::kept), "a\nb");
  EXPECT_EQ(vktext::cp437_to_utf8("a\nb"),
            "a\xE2\x97\x99"
            "b");
  EXPECT_EQ(vktext::first_character("\xE2\x86\x90x"), "\xE2\x86\x90");
  EXPECT_EQ(vktext::first_character("\xE2\x86x"), "\xE2");
  EXPECT_EQ(vktext::first_character(""), "");
}

}  // namespace
