/*
 * Compares single bytes with fixed ASCII sets, so the bytes of multi-byte UTF-8 characters pass
 * unchanged.
 */
#include "text/plain.h"

namespace vktext {

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Empty or all blank: npos must not reach substr, which would throw.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace vktext
