// The toolkit's key codes (the character, or 0x100 + the DOS scan code) and
// the key table that names the ones the objects and forms act on.
#pragma once

namespace vk::key {

inline constexpr int kBackspace = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kEnter = 0x0D;
inline constexpr int kEsc = 0x1B;
inline constexpr int kShiftTab = 0x10F;
inline constexpr int kAltR = 0x113;
inline constexpr int kAltD = 0x120;
inline constexpr int kAltC = 0x12E;
inline constexpr int kF1 = 0x13B;
inline constexpr int kHome = 0x147;
inline constexpr int kUp = 0x148;
inline constexpr int kPgUp = 0x149;
inline constexpr int kLeft = 0x14B;
inline constexpr int kRight = 0x14D;
inline constexpr int kEnd = 0x14F;
inline constexpr int kDown = 0x150;
inline constexpr int kPgDn = 0x151;
inline constexpr int kIns = 0x152;
inline constexpr int kDel = 0x153;

}  // namespace vk::key

struct VcKeyTable {
  int abort = vk::key::kEsc;
  int retkey = vk::key::kEnter;
  int help = vk::key::kF1;
  int nextfld = vk::key::kTab;
  int prevfld = vk::key::kShiftTab;
  int bksp = vk::key::kBackspace;
  int up = vk::key::kUp, down = vk::key::kDown, left = vk::key::kLeft, right = vk::key::kRight;
  int pgup = vk::key::kPgUp, pgdn = vk::key::kPgDn, home = vk::key::kHome, end = vk::key::kEnd;
  int ins = vk::key::kIns, del = vk::key::kDel;
  int clear = vk::key::kAltC;
  int delline = vk::key::kAltD;
  int restore = vk::key::kAltR;
};
