// Messages carry bytes from banks, documents and the command line; a terminal
// must never receive them raw.
#pragma once

#include <string>
#include <string_view>

namespace vktext {

// The text with every control character written as \xNN (upper-case hex):
// the bytes 0x00 to 0x1F and 0x7F, the C1 controls U+0080 to U+009F (each of
// their UTF-8 bytes), and any byte that is not part of valid UTF-8.
// Everything else is kept.
std::string printable_text(std::string_view text);

}  // namespace vktext
