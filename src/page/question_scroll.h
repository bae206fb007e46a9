// Scrolling the question window from the control window, whose focus stays.
#pragma once

#include "toolkit/vc.h"

// Ctrl-P and Ctrl-N scroll the question window by a row from every control.
inline constexpr int kRowUpKey = 0x10;    // Ctrl-P
inline constexpr int kRowDownKey = 0x0E;  // Ctrl-N

// For a key that reached the control window's filter: Ctrl-P and Ctrl-N
// (`unused_by_control` or not), and PgUp and PgDn when the focused control
// had no use for them (`unused_by_control`: the subject list moves with
// them), scroll the question window and return true while the control
// window's form is active. Any other key, or any key elsewhere (the editor,
// a handler at work), is left alone (false).
bool scroll_question_window(vk::Target* target, int code, bool unused_by_control);
