// Plain text of names and words: blanks off the ends, ASCII lower case.
#pragma once

#include <string>
#include <string_view>

namespace vktext {

// Surrounding blanks (space, tab) off.
std::string_view trim_blanks(std::string_view text);

// The text with A to Z as a to z, every other byte as it is (whatever the
// locale).
std::string lower(std::string_view text);

}  // namespace vktext
