#include "toolkit/terminal/keys.h"

#include <curses.h>

#include "text/cp437.h"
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

// Longer than any sequence worth reading: the rest is not a sequence.
constexpr size_t kMaxParams = 16;

// Larger than any terminal's rows or columns (curses keeps them in a short):
// a report with a bigger number names no cell and is dropped.
constexpr int kMaxReportNumber = 32767;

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
  auto byte = vktext::unicode_to_cp437(static_cast<char32_t>(code));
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
  switch (state_) {
    case State::Plain:
      break;
    case State::Esc:
      state_ = State::Plain;
      if (!key_code) {
        if (code == '[') {
          state_ = State::Csi;
          params_.clear();
          return out;
        }
        if (auto alt = dos_alt_key(code)) {
          out.push_back(*alt);
          return out;
        }
      }
      out.push_back(key::kEsc);
      break;
    case State::Csi:
    case State::Skip:
      if (!key_code && code >= 0x20 && code <= 0x3F) {
        if (params_.size() < kMaxParams)
          params_.push_back(static_cast<char>(code));
        else
          state_ = State::Skip;  // too long to mean anything: read to its end and drop
        return out;
      }
      if (!key_code && code >= 0x40 && code <= 0x7E) {
        const bool skip = state_ == State::Skip;
        state_ = State::Plain;
        return skip ? out : finish_csi(code);
      }
      state_ = State::Plain;
      break;  // cut short: dropped, and this input read on its own
    case State::X10:
      if (key_code) {
        state_ = State::Plain;
        break;
      }
      x10_[x10_count_++] = code;
      if (x10_count_ == 3) {
        state_ = State::Plain;
        const int button = x10_[0] - 32;
        // The button byte's low bits 3: a release (X10 does not say which).
        mouse_report(button, x10_[1] - 33, x10_[2] - 33, (button & 3) == 3 && (button & 32) == 0);
      }
      return out;
  }
  if (!key_code && code == key::kEsc) {
    state_ = State::Esc;
    return out;
  }
  if (auto key = dos_key(code, key_code)) out.push_back(*key);
  return out;
}

std::vector<int> KeyDecoder::finish_csi(int final_byte) {
  if (params_.empty() && final_byte == 'M') {
    state_ = State::X10;
    x10_count_ = 0;
    return {};
  }
  if (params_.empty() && final_byte == 'Z') return {key::kShiftTab};
  if (!params_.empty() && params_[0] == '<' && (final_byte == 'M' || final_byte == 'm')) {
    int fields[3] = {};
    int n = 0;
    bool digits = false;
    for (size_t i = 1; i < params_.size(); ++i) {
      const char c = params_[i];
      if (c >= '0' && c <= '9' && n < 3) {
        fields[n] = fields[n] * 10 + (c - '0');
        if (fields[n] > kMaxReportNumber) return {};  // dropped before it can overflow
        digits = true;
      } else if (c == ';' && digits && n < 2) {
        ++n;
        digits = false;
      } else {
        return {};  // not a report: dropped
      }
    }
    // SGR cells count from 1.
    if (n == 2 && digits) mouse_report(fields[0], fields[1] - 1, fields[2] - 1, final_byte == 'm');
  }
  return {};
}

void KeyDecoder::mouse_report(int button, int col, int row, bool release) {
  if (button < 0 || row < 0 || col < 0) return;
  if ((button & 64) != 0) return;  // the wheel: no meaning on this screen
  const bool motion = (button & 32) != 0;
  const int which = button & 3;
  if (release) {
    if (which == 0 || which == 3) mouse_ = RawMouse{MouseReport::Release, row, col};
  } else if (motion) {
    // With the left button held or none; other buttons are not ours.
    if (which == 0 || which == 3) mouse_ = RawMouse{MouseReport::Motion, row, col};
  } else if (which == 0) {
    mouse_ = RawMouse{MouseReport::Press, row, col};
  }
}

std::optional<RawMouse> KeyDecoder::take_mouse() {
  auto m = mouse_;
  mouse_.reset();
  return m;
}

std::vector<int> KeyDecoder::flush() {
  const State state = state_;
  state_ = State::Plain;
  if (state == State::Esc) return {key::kEsc};
  if (state == State::Csi && params_.empty()) return {key::kEsc, '['};
  return {};
}

}  // namespace vk::term
