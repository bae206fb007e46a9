// The control window's filter, which the edit window shares: Esc presses
// Quit, and the action keys press their controls.
#pragma once

#include <cstdint>

#include "toolkit/vc.h"

int DataInpFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
