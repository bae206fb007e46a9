// Text and numbers written into windows by the program.
#include "toolkit/number_format.h"
#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace {

// A negative attr picks the window's own text attribute. Zero is a real attribute and is kept, and
// other values are cut to their low byte, so 0x107 writes 0x07.
uint8_t attr_for(VCWIN win, int attr) {
  return attr < 0 ? win->text_attr() : static_cast<uint8_t>(attr);
}

}  // namespace

int vcWinAtSay(VCWIN win, int row, int col, std::string_view text) {
  if (win == nullptr) return -1;
  win->say(row, col, text, win->text_attr());
  return 0;
}

int vcWinAtSayX(VCWIN win, int row, int col, std::string_view text, int attr,
                uint32_t /*out_flags*/) {
  if (win == nullptr) return -1;
  win->say(row, col, text, attr_for(win, attr));
  return 0;
}

// With no current window the null handle goes straight through, and the call below answers -1.
int vcAtSay(int row, int col, std::string_view text) {
  return vcWinAtSay(vcCurrentWin(), row, col, text);
}

int vcAtSayX(int row, int col, std::string_view text, int attr, uint32_t out_flags,
             int /*reserved*/) {
  return vcWinAtSayX(vcCurrentWin(), row, col, text, attr, out_flags);
}

// The number becomes text first and then follows the same cursor rules as any string: a result too
// long for the row wraps to the next one instead of being clipped.
int vcAtSayNum(int row, int col, const void* value, const char* mask, uint32_t format) {
  VCWIN win = vcCurrentWin();
  if (win == nullptr) return -1;
  win->say(row, col, vk::format_number(value, mask, format), win->text_attr());
  return 0;
}

int vcAtSayNumX(VCWIN win, int row, int col, const void* value, const char* mask, uint32_t format,
                int attr, uint32_t /*out_flags*/) {
  if (win == nullptr) return -1;
  win->say(row, col, vk::format_number(value, mask, format), attr_for(win, attr));
  return 0;
}
