// The bank's questions as the report over the history sees them: each record
// 1 to kHighestQuestion that lies wholly inside the file, with its subject and
// the hash of its bytes, which is how the history names its content.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "history/result.h"

namespace vkhistory {

struct BankQuestion {
  int16_t number = 0;
  int16_t subject = 0;  // as the record gives it, in range or not
  uint64_t record_hash = 0;
};

// In number order; an error when the file cannot be opened or read.
Result<std::vector<BankQuestion>> read_bank_questions(const std::filesystem::path& bank);

}  // namespace vkhistory
