// What the terminal back end needs before it takes the terminal over: a
// terminal on standard input and output that can draw. Without one the
// program would draw on nothing, end at once or wait forever, so it refuses.
#pragma once

#include <optional>
#include <string>

namespace vk::term {

// The facts the check looks at.
struct Surroundings {
  bool stdin_open = true;
  bool stdin_tty = true;
  bool stdout_tty = true;
  std::optional<std::string> term;  // TERM, if set
};

// Why the screen cannot run here ("standard input is not a terminal"), or
// nothing. Pure, for a table test.
std::optional<std::string> terminal_refusal(const Surroundings& s);

// The facts of this process, read without touching the terminal.
Surroundings current_surroundings();

}  // namespace vk::term
