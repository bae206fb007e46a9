#include "toolkit/terminal/preconditions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace vk::term {

std::optional<std::string> terminal_refusal(const Surroundings& s) {
  // Standard input first: with it closed the loop would wait on its signal
  // pipe alone, from a file or pipe it would read the end and stop.
  if (!s.stdin_open) return "standard input is closed";
  if (!s.stdin_tty) return "standard input is not a terminal";
  if (!s.stdout_tty) return "standard output is not a terminal";
  if (!s.term || s.term->empty()) return "TERM is not set";
  if (*s.term == "dumb") return "the terminal (TERM=dumb) cannot draw the screen";
  return std::nullopt;
}

Surroundings current_surroundings() {
  Surroundings s;
  s.stdin_open = ::fcntl(STDIN_FILENO, F_GETFD) != -1;
  s.stdin_tty = s.stdin_open && ::isatty(STDIN_FILENO) == 1;
  s.stdout_tty = ::isatty(STDOUT_FILENO) == 1;
  if (const char* term = std::getenv("TERM")) s.term = term;
  return s;
}

}  // namespace vk::term
