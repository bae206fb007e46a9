#include "toolkit/terminal/keys.h"

#include <curses.h>

#include "toolkit/cp437.h"
#include "toolkit/keys.h"

namespace vk::term {
namespace {

struct CodeMap {
  int curses;
  int dos;
};

constexpr CodeMap kKeyCodes[] = {
    {KEY_ENTER, key::kEnter},
    {KEY_BACKSPACE, key::kBackspace},
    {KEY_BTAB, key::kShiftTab},
    {KEY_HOME, key::kHome},
    {KEY_UP, key::kUp},
    {KEY_PPAGE, key::kPgUp},
    {KEY_LEFT, key::kLeft},
    {KEY_RIGHT, key::kRight},
    {KEY_END, key::kEnd},
    {KEY_DOWN, key::kDown},
    {KEY_NPAGE, key::kPgDn},
    {KEY_IC, key::kIns},
    {KEY_DC, key::kDel},
    // The keypad's corners, where the terminal tells them apart.
    {KEY_A1, key::kHome},
    {KEY_A3, key::kPgUp},
    {KEY_C1, key::kEnd},
    {KEY_C3, key::kPgDn},
    {KEY_F(11), 0x185},
    {KEY_F(12), 0x186},
};

// DOS scan codes of the letters, for Alt-letter.
constexpr int kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

std::optional<int> dos_key(int code, bool key_code) {
  if (key_code) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) return key::kF1 + (code - KEY_F(1));
    for (const auto& k : kKeyCodes) {
      if (k.curses == code) return k.dos;
    }
    return std::nullopt;
  }
  if (code == '\n') return key::kEnter;
  if (code == 0x7F) return key::kBackspace;
  if (code > 0 && code < 0x7F) return code;  // control characters keep their codes, as on DOS
  if (code < 0x80) return std::nullopt;
  // Typed text outside ASCII: the code page 437 byte of the glyph, if it has one.
  auto byte = unicode_to_cp437(static_cast<char32_t>(code));
  if (!byte) return std::nullopt;
  return *byte;
}

std::optional<int> dos_alt_key(int ch) {
  if (ch >= 'a' && ch <= 'z') return 0x100 + kLetterScan[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return 0x100 + kLetterScan[ch - 'A'];
  if (ch >= '1' && ch <= '9') return 0x178 + (ch - '1');
  if (ch == '0') return 0x181;
  if (ch == '-') return 0x182;
  if (ch == '=') return 0x183;
  return std::nullopt;
}

std::vector<int> KeyDecoder::feed(int code, bool key_code) {
  std::vector<int> out;
  if (esc_held_) {
    esc_held_ = false;
    if (!key_code) {
      if (auto alt = dos_alt_key(code)) {
        out.push_back(*alt);
        return out;
      }
    }
    out.push_back(key::kEsc);
  }
  if (!key_code && code == key::kEsc) {
    esc_held_ = true;
    return out;
  }
  if (auto key = dos_key(code, key_code)) out.push_back(*key);
  return out;
}

std::optional<int> KeyDecoder::flush() {
  if (!esc_held_) return std::nullopt;
  esc_held_ = false;
  return key::kEsc;
}

}  // namespace vk::term
