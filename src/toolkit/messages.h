// Message delivery inside the toolkit.
#pragma once

#include <cstdint>

#include "toolkit/target.h"

namespace vk {

// Through the target's window filter (or the default one). A quit message
// marks the event loop to return.
int deliver(int msg, Target* target, int32_t p1, int32_t p2, int32_t p3);
bool is_mouse_message(int msg);

}  // namespace vk
