/*
 * Rewrites a command line so that an option given an explicitly empty value becomes two arguments.
 */
#include "text/arguments.h"

#include <cstddef>
#include <string_view>

namespace vktext {

Arguments split_empty_values(int argc, const char* const* argv) {
  Arguments split;
  // Reserved whole, so the halves never move while argv points into them.
  split.split_names.reserve(static_cast<std::size_t>(argc));
  bool options = true;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") options = false;
    // The first '=' must also be the last character: "--a=" is split into "--a" and "", while
    // "--a=b=" and "--=" pass whole.
    if (options && i > 0 && arg.size() > 3 && arg.starts_with("--") && arg.ends_with('=') &&
        arg.find('=') == arg.size() - 1) {
      split.argv.push_back(split.split_names.emplace_back(arg.substr(0, arg.size() - 1)).c_str());
      split.argv.push_back("");
    } else {
      split.argv.push_back(argv[i]);
    }
  }
  return split;
}

}  // namespace vktext
