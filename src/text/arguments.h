// A command line as the option parser is to read it.
#pragma once

#include <string>
#include <vector>

namespace vktext {

// CLI11 takes "--name=" for an option whose value is still to come and
// makes the next argument its value. Split in two ("--name", ""), the value
// is the empty one given, and a check of the option refuses it.
struct Arguments {
  std::vector<std::string> split_names;  // the "--name" halves, owned here
  std::vector<const char*> argv;         // the whole command line to parse
};

Arguments split_empty_values(int argc, const char* const* argv);

}  // namespace vktext
