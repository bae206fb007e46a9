// What the study modes and the history need to know of the bank: each
// question's subject and the hash of its record's bytes as they are on disk,
// read with one pass over the file.
#pragma once

#include <array>
#include <cstdint>

#include "record/bank_format.h"

struct ScannedQuestion {
  bool present = false;  // the record lies wholly inside the file
  int16_t subject = 0;
  uint64_t hash = 0;
};

// Index n holds question n (1 to kHighestQuestion); index 0 is unused.
using BankScan = std::array<ScannedQuestion, kHighestQuestion + 1>;

// Reads the bank file once; a file that cannot be opened or read through
// gives no present question.
BankScan scan_bank();
