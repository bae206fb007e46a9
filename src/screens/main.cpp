// The program on the terminal: the command line, the checks that come before
// the screen, then the run.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <iostream>

#include "screens/command_line.h"
#include "screens/program.h"
#include "study/exam.h"
#include "study/study_session.h"
#include "toolkit/backend.h"
#include "toolkit/terminal/preconditions.h"
#include "toolkit/terminal/terminal_backend.h"

namespace {

// --stats needs no terminal: the report, then out.
int print_stats(const RunOptions& options) {
  std::setlocale(LC_CTYPE, "");
  StatsRequest request =
      stats_request(options, ::isatty(STDOUT_FILENO) == 1, ::nl_langinfo(CODESET));
  request.out_fd = STDOUT_FILENO;
  const StatsOutcome outcome = run_stats(request);
  std::cerr << outcome.err << std::flush;
  std::cout << outcome.out << std::flush;
  if (!std::cout) {
    std::cerr << error_line("cannot write the report") << std::flush;
    return 1;
  }
  return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine command_line = parse_command_line(argc, argv, std::cout, std::cerr);
  if (command_line.exit_status) return *command_line.exit_status;
  // Refusals come before the terminal is touched: one line, status 1.
  if (const auto why = bank_refusal(command_line.options)) {
    std::cerr << error_line(*why) << std::flush;
    return 1;
  }
  if (command_line.options.stats) return print_stats(command_line.options);
  if (const auto why = vk::term::terminal_refusal(vk::term::current_surroundings())) {
    std::cerr << error_line(*why) << std::flush;
    return 1;
  }
  StudySession study;
  const SessionScope installed(study);
  apply_run_options(command_line.options);
  if (command_line.options.exam.on) {
    if (const auto why = prepare_exam(command_line.options.exam, !command_line.options.no_history,
                                      command_line.options.modes.seed)) {
      std::cerr << error_line(*why) << std::flush;
      return 1;
    }
  }

  vk::set_backend(make_terminal_backend());
  return vekstudy_main();
}
