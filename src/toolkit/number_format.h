// Numbers as the toolkit writes them: right-justified in a field as wide as
// the mask.
#pragma once

#include <cstdint>
#include <string>

namespace vk {

// value points to an int16_t (format VCN_INT16) or a float (VCN_FLOAT).
// A float shows as many decimals as the mask has after its '.', none without
// one; the fraction is cut, not rounded. The result is exactly as wide as
// the mask: padded on the left with blanks, or cut to its first characters.
std::string format_number(const void* value, const char* mask, uint32_t format);

}  // namespace vk
