// The program on the terminal: the command line, the checks that come before
// the screen, then the run.
#include <iostream>

#include "screens/command_line.h"
#include "screens/program.h"
#include "toolkit/backend.h"
#include "toolkit/terminal/preconditions.h"
#include "toolkit/terminal/terminal_backend.h"

int main(int argc, char** argv) {
  const CommandLine command_line = parse_command_line(argc, argv, std::cout, std::cerr);
  if (command_line.exit_status) return *command_line.exit_status;
  // Refusals come before the terminal is touched: one line, status 1.
  if (const auto why = bank_refusal(command_line.options)) {
    std::cerr << error_line(*why) << std::flush;
    return 1;
  }
  if (const auto why = vk::term::terminal_refusal(vk::term::current_surroundings())) {
    std::cerr << error_line(*why) << std::flush;
    return 1;
  }
  apply_run_options(command_line.options);

  vk::set_backend(make_terminal_backend());
  return vekstudy_main();
}
