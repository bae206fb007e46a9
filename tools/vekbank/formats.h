// Other formats teachers keep their questions in: GIFT and Aiken (the plain-text
// quiz formats of learning platforms) and CSV. Readers turn a file into questions
// with their texts already in code page 437; writers take a whole bank.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vekbank/vekbank.h"

namespace vekbank {

enum class Format { yaml, gift, aiken, csv };

// One question as a source file gives it, before it has a place in a bank.
struct SourceQuestion {
  int line = 0;                // where it starts in the file, 1-based, for errors
  std::optional<int> number;   // a number the file gives (CSV `number`, GIFT `::12::`)
  std::optional<int> subject;  // 1 to 4 when the file names one
  int answer = 0;              // 1 to 4
  std::string question, choice1, choice2, choice3, choice4, explanation;  // code page 437
};

struct ReadOptions {
  bool skip_unsupported = false;  // skip (with a warning) instead of refusing
};

struct ReadResult {
  std::vector<SourceQuestion> questions;
  std::vector<std::string> warnings;  // "FILE:LINE: ..." lines for standard error
  int skipped = 0;                    // questions skipped as unsupported
};

// Each throws Failure("FILE:LINE: message") on the first refusal; `source`
// names the file in messages.
ReadResult read_gift(std::string_view utf8, const std::string& source, const ReadOptions& options);
ReadResult read_aiken(std::string_view utf8, const std::string& source, const ReadOptions& options);
ReadResult read_csv(std::string_view utf8, const std::string& source, const ReadOptions& options);

struct WriteResult {
  std::string document;               // UTF-8
  std::vector<std::string> warnings;  // what the format could not carry
};

// One question per record that holds anything, in record order.
WriteResult write_gift(const Bank& bank);
WriteResult write_aiken(const Bank& bank);
WriteResult write_csv(const Bank& bank);

}  // namespace vekbank
