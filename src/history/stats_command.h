// `--stats`: the progress report of one bank, read from the bank file and the
// history without starting the screen. Options in, text out, so the command
// line only gathers the options and writes what comes back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "history/fsrs.h"
#include "history/local_day.h"

namespace vkhistory {

struct StatsRequest {
  std::filesystem::path bank;
  // The history file; none when no folder can be found for it (history_path()).
  std::optional<std::filesystem::path> history;
  bool json = false;
  double retention = kDefaultRetention;
  Clock clock = system_time;
  bool block_characters = false;  // see use_block_characters()
};

struct StatsOutcome {
  std::string out;  // the report, for standard output
  std::string err;  // notes and errors, for standard error
  int status = 0;   // the exit status
};

// A bank that cannot be read is an error (status 1, no report). A history
// that is missing is a bank never studied: zeros. One that cannot be read
// gives zeros too, with a note on standard error, status 0.
StatsOutcome run_stats(const StatsRequest& request);

}  // namespace vkhistory
