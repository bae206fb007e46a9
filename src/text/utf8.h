// UTF-8, one code point at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vktext {

// UTF-8 of one code point.
std::string utf8_encode(char32_t cp);

// One code point from the front of `in`, which it then leaves; nullopt (and
// `in` as it was) for a malformed, truncated, overlong or surrogate sequence
// and for one past U+10FFFF.
std::optional<char32_t> next_code_point(std::string_view& in);

// The bytes of the first character of `text`: its first code point, or its
// first byte when that starts no valid one; empty for an empty text.
std::string_view first_character(std::string_view text);

}  // namespace vktext
