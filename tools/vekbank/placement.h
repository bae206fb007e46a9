// Where the questions of a GIFT, Aiken, CSV or YAML file go in a bank: at the
// numbers the file gives, the others at the lowest free records from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vekbank/formats.h"
#include "vekbank/vekbank.h"

namespace vekbank {

struct PlacementOptions {
  std::optional<int> subject;  // for questions whose file names none (--subject)
  bool replace = false;        // a question may replace one the bank holds (--force)
};

// Writes `questions` into `bank`, which holds at least the 307 records of a
// complete bank, and returns their numbers in file order. A record that holds
// anything is occupied. Every question is checked before any is written, so on
// a Failure ("SOURCE:LINE: ...") the bank is as it was.
std::vector<int> place_questions(const std::vector<SourceQuestion>& questions,
                                 const std::string& source, const PlacementOptions& options,
                                 Bank& bank);
// The same with every fault added to `faults` (FILE:LINE: what); the bank is
// written only when there is none, there or before.
std::vector<int> place_questions(const std::vector<SourceQuestion>& questions,
                                 const std::string& source, const PlacementOptions& options,
                                 Bank& bank, FaultList& faults);

// The records of a bank that hold anything, as questions at their own numbers
// (line 0: a bank has no lines).
std::vector<SourceQuestion> bank_questions(const Bank& bank);

}  // namespace vekbank
