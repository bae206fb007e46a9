/*
 * Picks what a terminal without UTF-8 shows for one code page 437 byte. The exceptions table is
 * tried first, then the box range, printable ASCII, zero and the upper half, and the first match
 * wins. The tables are constant and nothing is kept between calls, so a byte has one fixed answer.
 */
#include "toolkit/terminal/glyphs.h"

#include <string_view>

namespace vk::term {
namespace {

// Boxes 0xB3-0xDA by shape; double and mixed lines become single ones.
constexpr std::string_view kBoxes = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
constexpr std::string_view kBoxesAscii = "|++++++|+++++++++-++++++++-+++++++++++++";

// ASCII look-alikes for 0x80-0xFF.
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>"  // 0x80-0xAF
    "###|++++++|+++++++++-++++++++-+++++++++++++#####"  // 0xB0-0xDF
    "asGpSsutFOOd8fen=+><||/~o..vn2# ";                 // 0xE0-0xFF

// The lookups index by byte minus range start without a bounds check, so the lengths must match
// the ranges: 0xDA - 0xB3 + 1 is 40.
static_assert(kBoxes.size() == 0xDA - 0xB3 + 1 && kBoxesAscii.size() == kBoxes.size());
static_assert(kHighAscii.size() == 0x80);

struct Special {
  uint8_t byte;
  char acs;
  char ascii;
};

constexpr Special kSpecial[] = {
    {0x04, '`', '*'}, {0x07, '~', '*'}, {0x10, '+', '>'}, {0x11, ',', '<'}, {0x18, '-', '^'},
    {0x19, '.', 'v'}, {0x1A, '+', '>'}, {0x1B, ',', '<'}, {0x1E, '-', '^'}, {0x1F, '.', 'v'},
    {0x9C, '}', 'L'}, {0xB0, 'a', '#'}, {0xB1, 'a', '#'}, {0xB2, 'a', '#'}, {0xDB, '0', '#'},
    {0xDC, '0', '#'}, {0xDD, '0', '#'}, {0xDE, '0', '#'}, {0xDF, '0', '#'}, {0xE3, '{', 'p'},
    {0xF1, 'g', '+'}, {0xF2, 'z', '>'}, {0xF3, 'y', '<'}, {0xF8, 'f', 'o'}, {0xF9, '~', '.'},
    {0xFA, '~', '.'}, {0xFE, '0', '#'},
};

}  // namespace

FallbackGlyph fallback_glyph(uint8_t byte) {
  for (const auto& s : kSpecial) {
    if (s.byte == byte) return {s.acs, true, s.ascii};
  }
  // 0xC4 gives index 17: 'q' in the line-drawing set, '-' in ASCII.
  if (byte >= 0xB3 && byte <= 0xDA) {
    const char ascii = kBoxesAscii[byte - 0xB3];
    return {kBoxes[byte - 0xB3], true, ascii};
  }
  if (byte >= 0x20 && byte < 0x7F) {
    const char c = static_cast<char>(byte);
    return {c, false, c};
  }
  if (byte == 0x00) return {' ', false, ' '};
  if (byte >= 0x80) {
    const char c = kHighAscii[byte - 0x80];
    return {c, false, c};
  }
  // Left over are 0x7F and the control bytes without an entry in kSpecial.
  return {'?', false, '?'};
}

}  // namespace vk::term
