// Curses input to the toolkit's key codes.
#include <curses.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "toolkit/terminal/keys.h"

namespace {

using vk::term::dos_alt_key;
using vk::term::dos_key;
using vk::term::KeyDecoder;

struct KeyCase {
  int code;
  bool key_code;
  std::optional<int> expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << (c.key_code ? "curses key " : "character ") << c.code;
}

class DosKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DosKey, Translates) {
  const auto& c = GetParam();
  EXPECT_EQ(dos_key(c.code, c.key_code), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DosKey,
    ::testing::Values(
        // Enter, Tab, Backspace in every form the terminal sends them.
        KeyCase{KEY_ENTER, true, 0x0D}, KeyCase{'\r', false, 0x0D}, KeyCase{'\n', false, 0x0D},
        KeyCase{'\t', false, 0x09}, KeyCase{KEY_BTAB, true, 0x10F},
        KeyCase{KEY_BACKSPACE, true, 0x08}, KeyCase{127, false, 0x08}, KeyCase{8, false, 0x08},
        KeyCase{27, false, 0x1B},
        // Function and cursor keys: 0x100 + DOS scan code.
        KeyCase{KEY_F(1), true, 0x13B}, KeyCase{KEY_F(2), true, 0x13C},
        KeyCase{KEY_F(10), true, 0x144}, KeyCase{KEY_HOME, true, 0x147},
        KeyCase{KEY_UP, true, 0x148}, KeyCase{KEY_PPAGE, true, 0x149},
        KeyCase{KEY_LEFT, true, 0x14B}, KeyCase{KEY_RIGHT, true, 0x14D},
        KeyCase{KEY_END, true, 0x14F}, KeyCase{KEY_DOWN, true, 0x150},
        KeyCase{KEY_NPAGE, true, 0x151}, KeyCase{KEY_IC, true, 0x152}, KeyCase{KEY_DC, true, 0x153},
        // Printable text: its byte; outside ASCII the code page 437 byte of the glyph.
        KeyCase{'a', false, 'a'}, KeyCase{' ', false, ' '}, KeyCase{'~', false, '~'},
        KeyCase{0x00E9, false, 0x82}, KeyCase{0x2591, false, 0xB0},
        // Nothing to give: no glyph in code page 437, a NUL, an unknown curses key.
        KeyCase{0x4E2D, false, std::nullopt}, KeyCase{0, false, std::nullopt},
        KeyCase{KEY_SRESET, true, std::nullopt}, KeyCase{KEY_F(20), true, std::nullopt}));

TEST(DosAltKey, LettersGiveTheirScanCodesInEitherCase) {
  const char* letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  const int codes[] = {0x110, 0x111, 0x112, 0x113, 0x114, 0x115, 0x116, 0x117, 0x118,
                       0x119, 0x11E, 0x11F, 0x120, 0x121, 0x122, 0x123, 0x124, 0x125,
                       0x126, 0x12C, 0x12D, 0x12E, 0x12F, 0x130, 0x131, 0x132};
  for (int i = 0; i < 26; ++i) {
    SCOPED_TRACE(letters[i]);
    EXPECT_EQ(dos_alt_key(letters[i]), codes[i]);
    EXPECT_EQ(dos_alt_key(letters[i] - 'A' + 'a'), codes[i]);
  }
  EXPECT_EQ(dos_alt_key('1'), 0x178);
  EXPECT_EQ(dos_alt_key('0'), 0x181);
  EXPECT_EQ(dos_alt_key('['), std::nullopt);
}

struct Input {
  int code;
  bool key_code = false;
};

// Feeds a batch of input as it arrived together, then ends it.
std::vector<int> decode(std::initializer_list<Input> inputs) {
  KeyDecoder decoder;
  std::vector<int> keys;
  for (const auto& in : inputs) {
    for (int k : decoder.feed(in.code, in.key_code)) keys.push_back(k);
  }
  for (int k : decoder.flush()) keys.push_back(k);
  return keys;
}

TEST(KeyDecoder, EscapeFollowedAtOnceIsAltOtherwiseItself) {
  using Keys = std::vector<int>;
  EXPECT_EQ(decode({{27}}), (Keys{0x1B}));
  EXPECT_EQ(decode({{27}, {'r'}}), (Keys{0x113}));
  EXPECT_EQ(decode({{27}, {'D'}}), (Keys{0x120}));
  EXPECT_EQ(decode({{27}, {'c'}, {'c'}}), (Keys{0x12E, 'c'}));
  EXPECT_EQ(decode({{'x'}, {27}}), (Keys{'x', 0x1B}));
  EXPECT_EQ(decode({{27}, {27}}), (Keys{0x1B, 0x1B}));
  EXPECT_EQ(decode({{27}, {KEY_UP, true}}), (Keys{0x1B, 0x148}));
  EXPECT_EQ(decode({{27}, {'['}}), (Keys{0x1B, '['}));
}

TEST(KeyDecoder, AHeldEscapeEndsWithTheBatch) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed(27, false).empty());
  EXPECT_EQ(decoder.flush(), std::vector<int>{0x1B});
  // The next batch starts afresh: a letter alone is the letter.
  EXPECT_EQ(decoder.feed('r', false), std::vector<int>{'r'});
  EXPECT_TRUE(decoder.flush().empty());
}

}  // namespace
