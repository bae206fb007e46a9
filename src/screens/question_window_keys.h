// Keys while the question window is current (after a click into it).
#pragma once

#include <cstdint>

#include "toolkit/vc.h"

// The question window's filter: Tab, Shift-Tab and Esc make the control
// window current again, its focus as it was; every other message has the
// toolkit's handling, whose keys scroll the window as its scroll bar does
// (Up, Down, PgUp, PgDn, Home, End, and Ctrl-P and Ctrl-N as Up and Down)
// and leave the rest without effect.
int question_window_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);

// Scrolling the question window from the control window, whose focus stays:
// Ctrl-P and Ctrl-N by a row from every control.
inline constexpr int kRowUpKey = 0x10;    // Ctrl-P
inline constexpr int kRowDownKey = 0x0E;  // Ctrl-N
// For a key that reached the control window's filter: Ctrl-P and Ctrl-N
// (`unused_by_control` or not), and PgUp and PgDn when the focused control
// had no use for them (`unused_by_control`: the subject list moves with
// them), scroll the question window and return true while the control
// window's form is active. Any other key, or any key elsewhere (the editor,
// a handler at work), is left alone (false).
bool scroll_question_window(vk::Target* target, int code, bool unused_by_control);
