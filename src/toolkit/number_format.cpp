/*
 * Converts a raw number to text in three steps: print it in full, cut the fraction to the decimals
 * the mask asks for, then fit the result to the mask's width. A null value leaves the digits
 * empty, so the field comes out all blanks.
 */
#include "toolkit/number_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "toolkit/vc.h"

namespace vk {
namespace {

std::string printed(const char* fmt, double v) {
  const int n = std::snprintf(nullptr, 0, fmt, v);
  std::vector<char> out(static_cast<size_t>(n > 0 ? n : 0) + 1);
  std::snprintf(out.data(), out.size(), fmt, v);
  return out.data();
}

}  // namespace

std::string format_number(const void* value, const char* mask, uint32_t format) {
  const std::string m = mask ? mask : "";
  const size_t width = m.size();
  std::string digits;
  if (value != nullptr) {
    if (format & VCN_FLOAT) {
      float f = 0;
      std::memcpy(&f, value, sizeof f);
      digits = printed("%f", f);
      const size_t point_in_mask = m.find('.');
      const size_t point = digits.find('.');
      if (point != std::string::npos) {
        // For mask "999.99" this is 6 - 3 - 1 = 2, so 3.14159, printed as "3.141590", is cut to
        // "3.14".
        const size_t decimals = point_in_mask == std::string::npos ? 0 : width - point_in_mask - 1;
        digits.resize(decimals == 0 ? point : std::min(digits.size(), point + 1 + decimals));
      }
    } else {
      int16_t i = 0;
      std::memcpy(&i, value, sizeof i);
      digits = std::to_string(i);
    }
  }
  // Must come before the padding: the subtraction there is unsigned and would wrap for digits
  // longer than the mask.
  if (digits.size() >= width) return digits.substr(0, width);
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace vk
