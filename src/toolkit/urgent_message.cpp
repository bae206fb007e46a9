// The urgent message box: a modal notice with an OK button.
#include <algorithm>
#include <string_view>

#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace {

constexpr std::string_view kTitle = "[ Message ]";
constexpr std::string_view kOk = " OK ";
constexpr int kMaxText = vk::kScreenCols - 6;  // the box and its shadow stay on the screen

}  // namespace

int vcUrgentMsg(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kMaxText));
  // Interior: a blank row, the text, a blank row, the button; a blank column each side.
  const int inner_cols = static_cast<int>(std::max(text.size(), kTitle.size() + 2)) + 2;
  const int rows = 6, cols = inner_cols + 2;
  const int top = (vk::kScreenRows - rows) / 2, left = (vk::kScreenCols - cols) / 2;
  VCWIN box = vcWinOpenX(top, left, top + rows - 1, left + cols - 1, kTitle, VCW_SHADOW, 0, 0,
                         vcBorderFromID(1), vcColorFromID(2));
  if (box == nullptr) return -1;
  const int text_col = (inner_cols - static_cast<int>(text.size())) / 2;
  vcWinAtSay(box, 1, text_col, text);
  // A screen reader reads the message, not the button under it.
  if (const auto first = text.find_first_not_of(' '); first != std::string_view::npos)
    vcSetFocusCell(box, 1, text_col + static_cast<int>(first));
  const int ok_row = 3, ok_col = (inner_cols - static_cast<int>(kOk.size())) / 2;
  vcPushBtnX(box, ok_row, ok_col, kOk, nullptr, VCO_GROUP | VCO_ON_RELEASE, nullptr, "", "",
             nullptr);
  vcStartForm(box, nullptr);

  const auto on_ok = [&](const VCMSG& m) {
    const int r = m.p1 - box->inner_top(), c = m.p2 - box->inner_left();
    return r == ok_row && c >= ok_col && c < ok_col + static_cast<int>(kOk.size());
  };
  // Our own small loop: nothing under the box reacts until it is closed. Like
  // a push button, OK answers the release of a press that began on it.
  bool pressed_ok = false;
  for (;;) {
    VCMSG m;
    const int got = vcGetOne(&m);
    if (m.msg == VCM_KEY) {
      if (got == vckey.retkey || got == ' ' || got == vckey.abort) break;
    } else if (m.msg == VCM_MOUSE_PRESS || m.msg == VCM_MOUSE_DOUBLE) {
      pressed_ok = on_ok(m);
    } else if (m.msg == VCM_MOUSE_RELEASE) {
      if (pressed_ok && on_ok(m)) break;
      pressed_ok = false;
    } else if (m.msg == VCM_QUIT) {
      // The run is ending: pass the quit on to the event loop.
      vcPostMsg(VCM_QUIT, m.target, m.p1, m.p2, m.p3);
      break;
    } else if (m.msg == 0) {
      break;  // input has ended
    }
  }
  vcWinClose(box);
  return 0;
}
