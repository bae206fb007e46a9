// The wait for a key or a mouse press inside a handler.
#pragma once

#include <cstdint>

// The key code or mouse message that ended the wait; it reaches no control.
int16_t get_a_key();
