// `--stats`: the progress report of one bank, read from the bank file and the
// history without starting the screen. Options in, text out, so that main
// only writes what comes back; the lines for standard error and the exit
// status are the command's, the report itself the history's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "history/fsrs.h"
#include "history/local_day.h"

struct StatsRequest {
  std::filesystem::path bank;
  // The history file; none when no folder can be found for it (history_path()).
  std::optional<std::filesystem::path> history;
  bool json = false;
  double retention = vkhistory::kDefaultRetention;
  vkhistory::Clock clock = vkhistory::system_time;
  bool block_characters = false;  // see use_block_characters()
  int out_fd = -1;                // where the report goes, when known: never into the bank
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
