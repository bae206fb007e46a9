// vekstudy's command line: the options of a run, read before the screen starts.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "screens/stats_command.h"
#include "study/run_options.h"

// The options, or the exit status of a command line that settles the run by
// itself: --help and --version (0), a usage error (2).
struct CommandLine {
  RunOptions options;
  std::optional<int> exit_status;
};

// Parses argv. Help and the version go to `out`, usage errors with a hint to
// --help to `err`.
CommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                               std::ostream& err);

// Why the bank the options name cannot be studied ("notes/bank: No such file
// or directory"), or nothing. A bank left to its default is never refused:
// the program shows its own page for a missing one.
std::optional<std::string> bank_refusal(const RunOptions& options);

// Makes the options the installed session's: every open of the bank goes to
// the one named, the study modes and the recording of grades are as asked.
void apply_run_options(const RunOptions& options);

// The --stats report asked for: the bank the options name, this user's
// history, today by the system's clock. Bars of block characters only when
// standard output is a terminal and the locale's character set (`codeset`,
// as nl_langinfo(CODESET) gives it) is UTF-8.
StatsRequest stats_request(const RunOptions& options, bool output_is_terminal, const char* codeset);

// One line for standard error, "vekstudy: " and the text, control bytes
// shown escaped so that a name on the command line cannot drive the terminal.
std::string error_line(const std::string& text);
