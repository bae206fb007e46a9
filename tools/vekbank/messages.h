// Messages carry bytes from documents, banks and the command line; a terminal
// must never receive them raw.
#pragma once

#include <string>
#include <string_view>

namespace vekbank {

// The text with every control character written as \xNN: the bytes 0x00 to
// 0x1f and 0x7f, the C1 controls U+0080 to U+009F (each of their UTF-8 bytes),
// and any byte that is not part of valid UTF-8. Everything else is kept.
std::string escape_controls(std::string_view text);

}  // namespace vekbank
