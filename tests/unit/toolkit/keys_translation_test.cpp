// Curses input to the toolkit's key codes.
#include <curses.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "toolkit/terminal/keys.h"

namespace {

using vk::term::dos_alt_key;
using vk::term::dos_key;
using vk::term::KeyDecoder;

// `key_code` tells two meanings of one number apart: 259 is KEY_UP as a curses key and the letter
// U+0103 as a character. An empty `expected` means that the input gives no key.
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

// The added 0x100 keeps special keys apart from one-byte characters: F1 with scan code 0x3B
// becomes 0x13B, while 'a' stays 0x61 and U+00E9 becomes 0x82.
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
  // Both lists run in parallel in keyboard order. The codes count up within a row and jump between
  // rows: Q to P is 0x110 to 0x119, A starts at 0x11E and Z at 0x12C.
  const int codes[] = {0x110, 0x111, 0x112, 0x113, 0x114, 0x115, 0x116, 0x117, 0x118,
                       0x119, 0x11E, 0x11F, 0x120, 0x121, 0x122, 0x123, 0x124, 0x125,
                       0x126, 0x12C, 0x12D, 0x12E, 0x12F, 0x130, 0x131, 0x132};
  for (int i = 0; i < 26; ++i) {
    SCOPED_TRACE(letters[i]);
    EXPECT_EQ(dos_alt_key(letters[i]), codes[i]);
    EXPECT_EQ(dos_alt_key(letters[i] - 'A' + 'a'), codes[i]);
  }
  // Digits follow the keyboard row as well, so 0 comes after 9: 0x178 + 9 = 0x181.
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
  // feed returns an empty list while it holds an Esc back, so without this last step a lone Esc
  // would be missing from the result.
  for (int k : decoder.flush()) keys.push_back(k);
  return keys;
}

// Esc is held until the next input decides. A letter with an Alt code merges with it, 27 and 'r'
// giving 0x113, but a second letter is itself again. KEY_UP does not merge, so both keys come out.
// Esc and '[' could open a control sequence; with nothing after them, both come back as keys.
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
  // No key yet, since a letter may still follow. flush settles it and must also clear the held
  // state, or the later 'r' would become Alt-R, 0x113.
  EXPECT_TRUE(decoder.feed(27, false).empty());
  EXPECT_EQ(decoder.flush(), std::vector<int>{0x1B});
  // The next batch starts afresh: a letter alone is the letter.
  EXPECT_EQ(decoder.feed('r', false), std::vector<int>{'r'});
  EXPECT_TRUE(decoder.flush().empty());
}

// Control sequences the terminal description does not name, byte by byte.
struct SequenceCase {
  const char* name;
  std::string bytes;
  std::vector<int> keys;
  // Empty when no report is expected. A report holds its kind, then row and column counted from 0:
  // the SGR text 0;39;6 names column 39 and row 6 and gives 5, 38.
  std::optional<vk::term::RawMouse> mouse;
};

class RawSequence : public ::testing::TestWithParam<SequenceCase> {};

// Comparing the whole key list also catches leaks: a dropped sequence must yield neither an Esc
// nor its tail as characters, while a key after it still counts. The SGR rows pin the limit too:
// 32767 is kept and becomes 32766, 32768 is dropped.
TEST_P(RawSequence, DecodesOrDropsButNeverReadsEsc) {
  const auto& c = GetParam();
  KeyDecoder decoder;
  std::vector<int> keys;
  std::optional<vk::term::RawMouse> mouse;
  for (const char ch : c.bytes) {
    // char may be signed; without the cast a byte from 0x80 up would reach the decoder as a
    // negative number.
    const auto b = static_cast<unsigned char>(ch);  // the byte as the terminal sends it
    for (int k : decoder.feed(b, false)) keys.push_back(k);
    // Mouse reports come out apart from the keys, so they are asked for after each byte. An empty
    // answer must not overwrite one already kept: in X10ThenKey the x follows a finished report.
    if (auto m = decoder.take_mouse()) mouse = m;
  }
  // The end of the batch decides what is unfinished: a lone Esc comes out as 0x1B, whereas a mouse
  // report cut short gives nothing.
  for (int k : decoder.flush()) keys.push_back(k);
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(mouse, c.mouse);
}

using vk::term::MouseReport;
using vk::term::RawMouse;
using Keys = std::vector<int>;

// X10 reports: Esc [ M, then button + 32, column + 33, row + 33.
INSTANTIATE_TEST_SUITE_P(
    Table, RawSequence,
    ::testing::Values(
        SequenceCase{"X10Press", "\033[M !&", {}, RawMouse{MouseReport::Press, 5, 0}},
        SequenceCase{"X10Release", "\033[M#G&", {}, RawMouse{MouseReport::Release, 5, 38}},
        SequenceCase{"X10Drag", "\033[M@G'", {}, RawMouse{MouseReport::Motion, 6, 38}},
        SequenceCase{"X10Move", "\033[MCG'", {}, RawMouse{MouseReport::Motion, 6, 38}},
        SequenceCase{"X10RightButtonIgnored", "\033[M\"G&", {}, std::nullopt},
        SequenceCase{"X10WheelIgnored", "\033[M`G&", {}, std::nullopt},
        SequenceCase{"X10CutShortDropped", "\033[M ", {}, std::nullopt},
        SequenceCase{"X10ThenKey", "\033[M !!x", {'x'}, RawMouse{MouseReport::Press, 0, 0}},
        SequenceCase{"SgrPress", "\033[<0;39;6M", {}, RawMouse{MouseReport::Press, 5, 38}},
        SequenceCase{"SgrRelease", "\033[<0;39;6m", {}, RawMouse{MouseReport::Release, 5, 38}},
        SequenceCase{"SgrMove", "\033[<35;1;1M", {}, RawMouse{MouseReport::Motion, 0, 0}},
        SequenceCase{"SgrMalformedDropped", "\033[<0;39M", {}, std::nullopt},
        // Numbers no terminal reports: dropped, whatever their size.
        SequenceCase{"SgrHugeColumnDropped", "\033[<0;9999999999;1M", {}, std::nullopt},
        SequenceCase{"SgrHugeRowDropped", "\033[<0;1;99999999999999M", {}, std::nullopt},
        SequenceCase{"SgrHugeButtonDropped", "\033[<4294967296;1;1M", {}, std::nullopt},
        SequenceCase{"SgrLargestNumberKept",
                     "\033[<0;32767;32767M",
                     {},
                     RawMouse{MouseReport::Press, 32766, 32766}},
        SequenceCase{"SgrOnePastDropped", "\033[<0;32768;1M", {}, std::nullopt},
        SequenceCase{"SgrHugeThenKey", "\033[<0;9999999999;1Mq", {'q'}, std::nullopt},
        SequenceCase{"ShiftTab", "\033[Z", {0x10F}, std::nullopt},
        SequenceCase{"ShiftTabTwice", "\033[Z\033[Z", {0x10F, 0x10F}, std::nullopt},
        SequenceCase{"UnknownSequenceDropped", "\033[1;5P", {}, std::nullopt},
        SequenceCase{"UnknownThenKey", "\033[99~a", {'a'}, std::nullopt},
        SequenceCase{"OverlongDropped", "\033[11111111111111111111~b", {'b'}, std::nullopt},
        SequenceCase{"LoneEscStillEsc", "\033", {0x1B}, std::nullopt}),
    vktest::CaseName());

}  // namespace
