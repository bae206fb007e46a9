// Keys while the question window is current (after a click into it).
#pragma once

#include <cstdint>

#include "page/question_scroll.h"
#include "toolkit/vc.h"

// The question window's filter: Tab, Shift-Tab and Esc make the control
// window current again, its focus as it was; every other message has the
// toolkit's handling, whose keys scroll the window as its scroll bar does
// (Up, Down, PgUp, PgDn, Home, End, and Ctrl-P and Ctrl-N as Up and Down)
// and leave the rest without effect.
int question_window_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
